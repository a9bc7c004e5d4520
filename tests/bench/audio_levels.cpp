// Renders every tune as the game plays it (SDL's file-writing driver, as fast
// as it goes) to a WAV file and sets its loudness beside the built-in samples',
// so that neither drowns the other.
// Usage: bench_audio_levels <folder with *.mid> <output folder>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/midiplayer.h"
#include "shell/wavelist.h"

namespace {

using namespace std::chrono_literals;

// The raw file the disk driver writes is read back as interleaved 16-bit samples in this format,
// and the WAV header describes the same format.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

// All levels are relative to a full scale of 32768; an all-silent input leaves every field at
// zero.
struct TLevels {
  double Seconds = 0;
  double Peak = 0;     // dBFS
  double Rms = 0;      // dBFS over the whole sounding part
  double LoudRms = 0;  // dBFS of the loudest 400 ms
};

// A value of 16384 gives about -6.02 dBFS, and zero gives negative infinity.
double dbfs(double v) { return v > 0 ? 20 * std::log10(v / 32768.0) : -HUGE_VAL; }

// Levels of 16-bit samples (interleaved over `channels`), leading and trailing
// silence left out.
TLevels measure(const int16_t* pcm, std::size_t count, int channels, int rate) {
  // Trimming counts single samples, not frames, so the sounding part may start or end partway
  // through a frame.
  std::size_t first = 0, end = count;
  while (first < count && pcm[first] == 0) ++first;
  while (end > first && pcm[end - 1] == 0) --end;
  TLevels l;
  if (first == end) return l;
  double peak = 0, sum = 0, loudest = 0, window = 0;
  // The window size is counted in interleaved samples: 44100 * 2 * 4 / 10 = 35280 samples, which
  // is 400 ms of stereo sound.
  const std::size_t windowSize = static_cast<std::size_t>(rate * channels * 4 / 10);
  for (std::size_t i = first; i < end; ++i) {
    const double v = pcm[i];
    peak = std::max(peak, std::abs(v));
    sum += v * v;
    window += v * v;
    // Each full window is compared with the loudest so far and then reset; a partial window at the
    // end is used only in the case below.
    if ((i - first + 1) % windowSize == 0) {
      loudest = std::max(loudest, window);
      window = 0;
    }
  }
  // If the sound is shorter than one window, its energy is scaled up to a full window. For
  // example, 17640 samples give a factor of 2, so LoudRms then equals Rms.
  if (end - first < windowSize)
    loudest = window * static_cast<double>(windowSize) / static_cast<double>(end - first);
  l.Seconds = static_cast<double>(end - first) / channels / rate;
  l.Peak = dbfs(peak);
  l.Rms = dbfs(std::sqrt(sum / static_cast<double>(end - first)));
  l.LoudRms = dbfs(std::sqrt(loudest / static_cast<double>(windowSize)));
  return l;
}

void print(const QString& name, const TLevels& l) {
  std::printf("%-26s %7.2f s  peak %6.1f dBFS  rms %6.1f dBFS  loudest 400 ms %6.1f dBFS\n",
              name.toLocal8Bit().constData(), l.Seconds, l.Peak, l.Rms, l.LoudRms);
}

void writeWave(const QString& path, const QByteArray& pcm) {
  QByteArray head(44, '\0');
  auto put32 = [&head](int at, quint32 v) { qToLittleEndian(v, head.data() + at); };
  auto put16 = [&head](int at, quint16 v) { qToLittleEndian(v, head.data() + at); };
  head.replace(0, 4, "RIFF");
  put32(4, static_cast<quint32>(36 + pcm.size()));
  head.replace(8, 8, "WAVEfmt ");
  put32(16, 16);
  put16(20, 1);
  put16(22, kChannels);
  put32(24, kRate);
  put32(28, kRate * kChannels * 2);
  put16(32, kChannels * 2);
  put16(34, 16);
  head.replace(36, 4, "data");
  put32(40, static_cast<quint32>(pcm.size()));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(head + pcm);
}

// Plays the tune through the game's own player into a raw file and returns its frames.
QByteArray render(const QString& tune, const QString& raw) {
  // These variables are set before TAudio is created, so that SDL opens its disk driver with them.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit().constData(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);
  {
    // The player and the audio object are destroyed at the end of this block, before the raw file
    // is read and removed.
    qdro::TAudio audio;
    qdro::TMixerMidiPlayer player(audio);
    // A tune that fails to open yields empty data, which measure reports as all zeros.
    if (!player.Open(tune)) return {};
    // Play is retried every 10 ms, for about 5 s at most, until playback starts; the loop below
    // then waits for playback to end.
    for (int i = 0; i < 500 && !player.IsPlaying(); ++i) {
      player.Play();
      std::this_thread::sleep_for(10ms);
    }
    while (player.IsPlaying()) std::this_thread::sleep_for(10ms);
  }
  QFile f(raw);
  QByteArray pcm = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  f.remove();
  return pcm;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <folder with *.mid> <output folder>\n", argv[0]);
    return 2;
  }
  const QDir tunes(QString::fromLocal8Bit(argv[1]));
  const QDir out(QString::fromLocal8Bit(argv[2]));
  out.mkpath(QStringLiteral("."));
  // The built-in samples are measured with their own channel count and rate, and their bytes are
  // read as 16-bit values.
  const qdro::TWaveList samples = qdro::LoadWaveList();
  for (std::size_t n = 0; n < samples.size(); ++n) {
    const qdro::TWaveData& w = samples[n];
    print(QStringLiteral("sample %1").arg(n + 1),
          measure(reinterpret_cast<const int16_t*>(w.Frames.constData()),
                  static_cast<std::size_t>(w.Frames.size() / 2), w.Channels, w.SampleRate));
  }
  for (const QString& name : tunes.entryList({QStringLiteral("*.mid")}, QDir::Files, QDir::Name)) {
    const QByteArray pcm =
        render(tunes.filePath(name), out.filePath(name + QStringLiteral(".raw")));
    print(name, measure(reinterpret_cast<const int16_t*>(pcm.constData()),
                        static_cast<std::size_t>(pcm.size() / 2), kChannels, kRate));
    // Silence trimmed so the file starts with the music.
    const auto* s = reinterpret_cast<const int16_t*>(pcm.constData());
    qsizetype first = 0, end = pcm.size() / 2;
    while (first < end && s[first] == 0) ++first;
    while (end > first && s[end - 1] == 0) --end;
    // The start is rounded down and the end rounded up to whole frames. For example, first 5
    // becomes 4 and end 9 becomes 10, and the byte offsets are then doubled.
    first -= first % kChannels;
    end += (kChannels - end % kChannels) % kChannels;
    writeWave(out.filePath(QString(name).replace(QStringLiteral(".mid"), QStringLiteral(".wav"))),
              pcm.mid(first * 2, (end - first) * 2));
  }
  return 0;
}
