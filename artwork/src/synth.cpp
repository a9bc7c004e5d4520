/*
 * Builds short mono sounds as float sample vectors at kSampleRate. tone sums sine partials over an
 * exponential pitch glide, and noise band-limits seeded white noise with two one-pole filters;
 * both are shaped by envelope. mixIn overlays the parts at time offsets in one buffer. finished
 * high-passes that buffer, fades its ends and scales it to a peak, and wavFile packs the result as
 * 16-bit PCM.
 */
#include "synth.h"

#include "canvas.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace qdro::art {

namespace {

// Attack, exponential decay, and a short release before `length` so that no part of a
// mixed sound stops with a step.
double envelope(double t, double length, double attack, double decay) {
  // The release ramps from 1 to 0 over the last 0.01 s: at t = length − 0.005 it is 0.5, and
  // earlier the clamp holds it at 1.
  const double release = std::clamp((length - t) / 0.01, 0.0, 1.0);
  if (t < attack) {
    // Smoothstep 3x² − 2x³ rises from 0 to 1 across the attack; x = 0.5 gives 0.5. With an attack
    // of 0 this branch never runs, since t is never negative.
    const double x = t / attack;
    return x * x * (3 - 2 * x) * release;
  }
  // The decay starts at 1 when the attack ends; a rate of 8 leaves about 0.0003 one second later.
  return std::exp(-(t - attack) * decay) * release;
}

// Truncates, so 0.1 s gives 2205 samples.
std::size_t sampleCount(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

}  // namespace

Samples tone(const Tone& t) {
  Samples out(sampleCount(t.seconds));
  // The glide is exponential in time: 440 → 880 Hz gives ratio ln 2, and halfway through hz is
  // 440·√2 ≈ 622.
  const double ratio = std::log(t.endHz / t.startHz);
  // Phase is accumulated per partial, so a gliding frequency never makes the waveform jump.
  std::vector<double> phase(t.partials.size(), 0.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double hz = t.startHz * std::exp(ratio * time / t.seconds);
    double v = 0;
    for (std::size_t k = 0; k < t.partials.size(); ++k) {
      const double n = static_cast<double>(k + 1);
      // With inharmonic 0.01 the third partial is stretched by 1 + 0.01·4 = 1.04, to 3.12 × hz.
      const double stretch = 1 + t.inharmonic * (n - 1) * (n - 1);
      const double f = hz * n * stretch;
      // Partials at or above half the sample rate (11025 Hz) are skipped, and their phase is not
      // advanced.
      if (f < kSampleRate / 2.0) {
        phase[k] += 2 * std::numbers::pi * f / kSampleRate;
        // Upper partials die away faster, as in struck things.
        v += t.partials[k] * std::sin(phase[k]) * std::exp(-time * t.decay * (n - 1) * 0.5);
      }
    }
    // The sum is not clipped here; finished later rescales it.
    out[i] = static_cast<float>(v * t.level * envelope(time, t.seconds, t.attack, t.decay));
  }
  return out;
}

Samples noise(const Noise& n) {
  Samples out(sampleCount(n.seconds));
  Rng rng(n.seed);
  double low = 0;
  double lowOfLow = 0;
  // This is the coefficient of the second one-pole stage, fixed at lowCutHz.
  const double hpA = std::exp(-2 * std::numbers::pi * n.lowCutHz / kSampleRate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // The low-pass corner moves geometrically from highCutHz to highCutEndHz over the sound.
    const double cut = n.highCutHz * std::pow(n.highCutEndHz / n.highCutHz, time / n.seconds);
    const double lpA = std::exp(-2 * std::numbers::pi * cut / kSampleRate);
    const double white = rng.unit() * 2 - 1;
    low = (1 - lpA) * white + lpA * low;
    lowOfLow = (1 - hpA) * low + hpA * lowOfLow;
    // Subtracting the low-passed-again signal from the low-passed one leaves the band between
    // lowCutHz and the moving upper corner.
    const double band = low - lowOfLow;
    out[i] = static_cast<float>(band * 3 * n.level * envelope(time, n.seconds, n.attack, n.decay));
  }
  return out;
}

void mixIn(Samples& into, const Samples& part, double atSeconds) {
  // If the part runs past the end of into, into is zero-extended to fit it.
  const std::size_t at = sampleCount(atSeconds);
  if (into.size() < at + part.size()) {
    into.resize(at + part.size(), 0.0f);
  }
  for (std::size_t i = 0; i < part.size(); ++i) {
    into[at + i] += part[i];
  }
}

Samples finished(Samples s, double peak) {
  if (s.empty()) {
    return s;
  }
  // A gentle high-pass takes out the DC and the rumble below hearing.
  double prevIn = 0;
  double prevOut = 0;
  // A one-pole high-pass at 25 Hz: y = a·(y_prev + x − x_prev).
  const double a = std::exp(-2 * std::numbers::pi * 25.0 / kSampleRate);
  for (float& v : s) {
    const double out = a * (prevOut + v - prevIn);
    prevIn = v;
    prevOut = out;
    v = static_cast<float>(out);
  }
  // The fade-in lasts 44 samples (2 ms), or at most a quarter of the sound. For 100 samples, the
  // fade-in is 25 and the fade-out 33.
  const std::size_t fadeIn = std::min(s.size() / 4, sampleCount(0.002));
  const std::size_t fadeOut = std::min(s.size() / 3, sampleCount(0.012));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    s[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    // Counted from the end, so the last sample is multiplied by 0.
    s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
  float top = 0;
  for (float v : s) {
    top = std::max(top, std::abs(v));
  }
  // A silent buffer is left as it is, so nothing divides by zero.
  if (top > 0) {
    const float k = static_cast<float>(peak) / top;
    for (float& v : s) {
      v *= k;
    }
  }
  return s;
}

QByteArray wavFile(const Samples& s) {
  // Two bytes per mono 16-bit sample.
  const auto dataBytes = static_cast<std::uint32_t>(s.size() * 2);
  QByteArray out;
  auto u32 = [&out](std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  auto u16 = [&out](std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  out.append("RIFF");
  // The RIFF size excludes its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for the
  // data header make the 36.
  u32(36 + dataBytes);
  out.append("WAVEfmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSampleRate);
  // Byte rate is the sample rate × 2 bytes, block align 2, bits per sample 16.
  u32(kSampleRate * 2);
  u16(2);
  u16(16);
  out.append("data");
  u32(dataBytes);
  for (float v : s) {
    // Clamped first, so 1.0 maps to 32767 and −1.0 to −32767; the sample is written as
    // little-endian two's complement.
    const auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<std::uint16_t>(q));
  }
  return out;
}

}  // namespace qdro::art
