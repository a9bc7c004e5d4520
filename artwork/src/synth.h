// A small sound synthesiser: tones with pitch glides, filtered noise and envelopes.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace qdro::art {

constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

struct Tone {
  double startHz = 440;
  double endHz = 440;  // exponential glide from start to end
  double seconds = 0.1;
  double attack = 0.005;  // seconds to full level
  double decay = 8;       // exponential decay rate per second after the attack
  double level = 0.5;
  std::vector<double> partials{1.0};  // amplitudes of harmonics 1, 2, 3...
  double inharmonic = 0;              // stretches the upper partials, bell-like
};

struct Noise {
  double seconds = 0.1;
  double attack = 0.002;
  double decay = 20;
  double level = 0.5;
  double lowCutHz = 200;    // one-pole high-pass corner
  double highCutHz = 4000;  // one-pole low-pass corner at the start
  double highCutEndHz = 4000;
  std::uint32_t seed = 1;
};

Samples tone(const Tone& t);
Samples noise(const Noise& n);

// Adds `part` into `into` starting at `atSeconds`, growing `into` as needed.
void mixIn(Samples& into, const Samples& part, double atSeconds);

// Removes any DC offset, fades the ends so they cannot click and scales the peak.
Samples finished(Samples s, double peak);

// A mono 16-bit PCM WAV file.
QByteArray wavFile(const Samples& s);

}  // namespace qdro::art
