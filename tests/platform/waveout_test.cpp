#include "platform/waveout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/audiolib.h"
#include "platform/midiplayer.h"
#include "shell/wavelist.h"

namespace qdro {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const QString kTune = QStringLiteral(QDRO_TUNE_DIR "01-morning-marimba.mid");

// Standard error of this process, written to a file for the life of the object.
class TStderrCapture {
public:
  explicit TStderrCapture(const QString& path) : path_(path) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    file_ = std::fopen(path.toLocal8Bit().constData(), "w");
    dup2(fileno(file_), STDERR_FILENO);
  }
  ~TStderrCapture() { Restore(); }
  // Everything written so far; ends the capture.
  QString Text() {
    Restore();
    QFile f(path_);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
  }

private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::fclose(file_);
    saved_ = -1;
  }
  QString path_;
  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

// A MIDI file of one short note: it ends a fraction of a second after it starts.
QByteArray oneNoteMidi() {
  const char header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96};
  const unsigned char events[] = {0x00, 0x90, 60, 100, 0x30, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
  QByteArray midi(header, sizeof header);
  midi += QByteArray("MTrk\0\0\0", 7) + char(sizeof events);
  midi += QByteArray(reinterpret_cast<const char*>(events), sizeof events);
  return midi;
}

class AudioTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QString Write(const char* name, const QByteArray& bytes) const {
    QFile f(Path(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // SDL's file-writing driver: it plays in real time into `file`.
  void UseDiskDriver(const QString& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.toLocal8Bit().constData(), 1);
  }
  // Asks for the output and waits until the worker has opened it or given up.
  static bool Opened(TAudio& audio) {
    audio.Request();
    for (int i = 0; i < 500 && !audio.Ready() && !audio.Failed(); ++i)
      std::this_thread::sleep_for(10ms);
    return audio.Ready();
  }
  static bool Closed(const TAudio& audio) {
    for (int i = 0; i < 500 && audio.Ready(); ++i) std::this_thread::sleep_for(10ms);
    return !audio.Ready();
  }
  // The music's keep-alive: asks to play until the piece has loaded and plays.
  static bool StartPlaying(TMidiPlayer& player) {
    for (int i = 0; i < 200 && !player.IsPlaying(); ++i) {
      player.Play();
      std::this_thread::sleep_for(25ms);
    }
    return player.IsPlaying();
  }
};

// What the disk driver wrote: 16-bit frames, each channel's samples side by side.
class TWritten {
public:
  TWritten(const QString& path, int channels) : path_(path), channels_(channels) {}
  qsizetype Frames() const { return QFileInfo(path_).size() / 2 / channels_; }
  void WaitFor(qsizetype frames) const {
    for (int i = 0; i < 400 && Frames() < frames; ++i) std::this_thread::sleep_for(10ms);
  }
  // The first and one past the last frame from `from` on that is not silence.
  std::pair<qsizetype, qsizetype> Sounding(qsizetype from) const {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return {-1, -1};
    const QByteArray bytes = f.readAll();
    const auto* pcm = reinterpret_cast<const int16_t*>(bytes.constData());
    const qsizetype frames = bytes.size() / 2 / channels_;
    qsizetype first = -1, end = -1;
    for (qsizetype i = from; i < frames; ++i) {
      for (int c = 0; c < channels_; ++c) {
        if (pcm[i * channels_ + c] == 0) continue;
        if (first < 0) first = i;
        end = i + 1;
      }
    }
    return {first, end};
  }
  int Peak(qsizetype from, qsizetype to) const {
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = f.readAll();
    const auto* pcm = reinterpret_cast<const int16_t*>(bytes.constData());
    int peak = 0;
    const qsizetype end = std::min(to * channels_, bytes.size() / 2);
    for (qsizetype i = from * channels_; i < end; ++i) peak = std::max(peak, std::abs(int{pcm[i]}));
    return peak;
  }

private:
  QString path_;
  int channels_;
};

// Frames of the sample from its first to its last non-zero value.
qsizetype SoundingFrames(const TWaveData& wave) {
  const auto* pcm = reinterpret_cast<const int16_t*>(wave.Frames.constData());
  const qsizetype n = wave.Frames.size() / 2;
  qsizetype first = 0, last = n - 1;
  while (first < n && pcm[first] == 0) ++first;
  while (last > first && pcm[last] == 0) --last;
  return last - first + 1;
}

TEST_F(AudioTest, SamplesAndTunesReachTheOutput) {
  const QString out = Path("out.raw");
  UseDiskDriver(out);
  TAudio audio;
  TWaveOut waves(audio);
  const TWaveList list = LoadWaveList();
  waves.Load(list);
  ASSERT_TRUE(Opened(audio));
  int rate = 0, channels = 0;
  Uint16 format = 0;
  ASSERT_NE(audio.Lib().Mix_QuerySpec(&rate, &format, &channels), 0);
  ASSERT_EQ(format, AUDIO_S16SYS);
  // SDL must leave the two signals that end the game alone.
  for (int sig : {SIGTERM, SIGINT}) {
    struct sigaction action {};
    sigaction(sig, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << "signal " << sig;
  }
  const TWritten written(out, channels);
  const auto ms = [rate](qsizetype frames) { return frames * 1000 / rate; };

  // A sample sounds at once and for its own length, converted to the output rate.
  written.WaitFor(rate / 10);
  const TWaveData& pill = list[1];
  ASSERT_EQ(pill.SampleRate, 22050);
  qsizetype from = written.Frames();
  waves.Play(1);
  written.WaitFor(from + rate);
  auto [first, end] = written.Sounding(from);
  ASSERT_GE(first, 0) << "the sample was not heard";
  EXPECT_LT(ms(first - from), 300) << "a sample starts at once (its conversion included)";
  const qsizetype expected = SoundingFrames(pill) * rate / pill.SampleRate;
  EXPECT_NEAR(end - first, expected, rate / 200.0) << "expected " << ms(expected) << " ms";

  // A new sample cuts off the long one still playing.
  const TWaveData& fanfare = list[16];
  ASSERT_GT(SoundingFrames(fanfare) * 1000 / fanfare.SampleRate, 800);
  from = written.Frames();
  waves.Play(16);
  std::this_thread::sleep_for(100ms);
  waves.Play(8);
  written.WaitFor(from + rate * 3 / 2);
  std::tie(first, end) = written.Sounding(from);
  ASSERT_GE(first, 0);
  EXPECT_LT(ms(end - first), 600) << "the first sample played on";

  // The tune starts within a second of the request, loading included, and is
  // clearly audible.
  TMixerMidiPlayer player(audio);
  from = written.Frames();
  ASSERT_TRUE(player.Open(kTune));
  ASSERT_TRUE(StartPlaying(player));
  written.WaitFor(from + 2 * qsizetype{rate});
  std::tie(first, end) = written.Sounding(from);
  ASSERT_GE(first, 0) << "the tune was not heard";
  EXPECT_LT(ms(first - from), 1000);
  EXPECT_GT(written.Peak(first, first + rate), 2000);
}

TEST_F(AudioTest, PlayerFollowsTheMediaPlayerOperations) {
  UseDiskDriver(QStringLiteral("/dev/null"));
  TAudio audio;
  TMixerMidiPlayer player(audio);
  ASSERT_TRUE(player.Open(Write("note.mid", oneNoteMidi())));
  ASSERT_TRUE(StartPlaying(player));
  player.Pause();
  EXPECT_FALSE(player.IsPlaying());
  player.Pause();
  EXPECT_TRUE(player.IsPlaying()) << "a second pause resumes";
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  // At its end the piece stops by itself, and a play request starts it again.
  for (int i = 0; i < 200 && player.IsPlaying(); ++i) std::this_thread::sleep_for(25ms);
  ASSERT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  player.Close();
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  EXPECT_FALSE(player.IsPlaying());
}

// Whatever keeps the music silent: the player never plays, the game goes on,
// and one line says why.
TEST_F(AudioTest, MusicThatCannotPlayStaysSilentAndIsToldOnce) {
  struct TCase {
    const char* Name;
    QStringList SoundFonts;
    QByteArray File;   // empty: the file is missing
    const char* Told;  // what the line names
  };
  const QStringList fonts = TAudio::GeneralMidiSoundFonts();
  const TCase cases[] = {
      {"missing.mid", fonts, {}, "missing.mid cannot be read"},
      {"text.mid", fonts, "just some text", "text.mid is not a MIDI file"},
      {"header.mid", fonts, QByteArray("MThd\0\0\0\6\0\0\0\1\0\x60", 14), "is not a MIDI file"},
      {"note.mid", {Path("none.sf2")}, oneNoteMidi(), "no General MIDI soundfont"},
  };
  UseDiskDriver(QStringLiteral("/dev/null"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = c.File.isEmpty() ? Path(c.Name) : Write(c.Name, c.File);
    TStderrCapture err(Path("stderr.txt"));
    {
      TAudio audio(c.SoundFonts);
      TMixerMidiPlayer player(audio);
      player.Open(path);
      for (int i = 0; i < 20; ++i) {
        player.Play();
        std::this_thread::sleep_for(25ms);
      }
      EXPECT_FALSE(player.IsPlaying());
      player.Open(path);
    }
    const QStringList lines = err.Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_THAT(lines[0].toStdString(), StartsWith("quadrillo: no music: "));
    EXPECT_THAT(lines[0].toStdString(), HasSubstr(c.Told));
  }
}

// Sound libraries that are not installed, or lack a function the game calls,
// make the load fail with the missing piece named; nothing crashes.
TEST(AudioLibTest, AMissingLibraryOrFunctionIsNamed) {
  struct TCase {
    const char* TAudioLibNames::*Library;
    const char* Name;
    const char* Told;
  };
  const TCase cases[] = {
      {&TAudioLibNames::Mixer, "libquadrillo-none.so.0", "libquadrillo-none.so.0"},
      {&TAudioLibNames::Alsa, "libquadrillo-none.so.0", "libquadrillo-none.so.0"},
      {&TAudioLibNames::Synth, "libquadrillo-none.so.0", "libquadrillo-none.so.0"},
      {&TAudioLibNames::Mixer, "libm.so.6", "SDL_LogSetOutputFunction"},
      {&TAudioLibNames::Mixer, "libSDL2-2.0.so.0", "Mix_OpenAudio"},
      {&TAudioLibNames::Alsa, "libm.so.6", "snd_lib_error_set_handler"},
      {&TAudioLibNames::Synth, "libm.so.6", "fluid_set_log_function"},
  };
  for (const TCase& c : cases) {
    TAudioLibNames names;
    names.*c.Library = c.Name;
    SCOPED_TRACE(std::string(names.Mixer) + " " + names.Alsa + " " + names.Synth);
    TAudioLib lib;
    QString problem;
    EXPECT_FALSE(lib.Load(names, problem));
    EXPECT_THAT(problem.toStdString(), HasSubstr(c.Told));
  }
  TAudioLib lib;
  QString problem;
  EXPECT_TRUE(lib.Load(TAudioLibNames(), problem)) << problem.toStdString();
}

// A device that will not open: ALSA's own complaints stay unprinted, one line
// tells the player, and nothing retries.
TEST_F(AudioTest, NoDeviceMeansSilenceAndOneLine) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "hw:99", 1);
  TStderrCapture err(Path("stderr.txt"));
  {
    TAudio audio;
    TWaveOut waves(audio);
    const TWaveList list = LoadWaveList();
    waves.Load(list);
    TMixerMidiPlayer player(audio);
    EXPECT_TRUE(player.Open(kTune));
    for (int i = 0; i < 50; ++i) {
      waves.Play(static_cast<std::size_t>(i % kSampleCount));
      player.Play();
    }
    for (int i = 0; i < 500 && !audio.Failed(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(audio.Failed());
    EXPECT_FALSE(player.IsPlaying());
    waves.Play(0);
    audio.Request();
  }
  unsetenv("AUDIODEV");
  const QString text = err.Text();
  EXPECT_THAT(text.toStdString(), StartsWith("quadrillo: no sound and no music: "));
  EXPECT_EQ(text.count(QLatin1Char('\n')), 1) << text.toStdString();
}

// Threads of this process whose name starts with `prefix`.
int Threads(const char* prefix) {
  int n = 0;
  for (const QString& task : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs)) {
    QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(prefix)) ++n;
  }
  return n;
}

// The window's thread asks and goes on: a sample asked for before the output
// is open is heard once it is, and an output left idle closes, taking its
// thread along, and opens again for the next sample.
TEST_F(AudioTest, OutputOpensOnItsOwnAndClosesWhenIdle) {
  const QString out = Path("out.raw");
  UseDiskDriver(out);
  TAudio audio(TAudio::GeneralMidiSoundFonts(), 300ms);
  TWaveOut waves(audio);
  waves.Load(LoadWaveList());
  waves.Play(1);
  EXPECT_FALSE(audio.Ready()) << "the output opened on the window's thread";
  for (int i = 0; i < 500 && !audio.Ready(); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(audio.Ready());
  const TWritten written(out, 2);
  written.WaitFor(44100 / 2);
  EXPECT_GE(written.Sounding(0).first, 0) << "the sample asked for early was not heard";

  ASSERT_TRUE(Closed(audio)) << "the idle output stayed open";
  // The device itself closes just after the output stops taking samples.
  for (int i = 0; i < 500 && Threads("SDLAudio") > 0; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(Threads("SDLAudio"), 0) << "the audio thread outlived the output";
  waves.Play(1);
  for (int i = 0; i < 500 && !audio.Ready(); ++i) std::this_thread::sleep_for(10ms);
  ASSERT_TRUE(audio.Ready());
  // The disk driver begins its file anew at every opening.
  written.WaitFor(44100 / 2);
  EXPECT_GE(written.Sounding(0).first, 0) << "the sample that reopened the output was not heard";
}

// The end of a tune is told, not polled for; a tune that plays on keeps the
// output open past the idle time.
TEST_F(AudioTest, TheEndOfATuneIsToldAndATuneKeepsTheOutputOpen) {
  UseDiskDriver(QStringLiteral("/dev/null"));
  std::atomic<int> ended{0};
  TAudio audio(TAudio::GeneralMidiSoundFonts(), 300ms);
  audio.SetMusicFinished([&ended] { ++ended; });
  TMixerMidiPlayer player(audio);
  ASSERT_TRUE(player.Open(kTune));
  ASSERT_TRUE(StartPlaying(player));
  std::this_thread::sleep_for(800ms);
  EXPECT_TRUE(audio.Ready()) << "the output closed under a playing tune";
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_EQ(ended, 0);
  player.Stop();
  EXPECT_EQ(ended, 1) << "a halt is an end too";
  ASSERT_TRUE(player.Open(Write("note.mid", oneNoteMidi())));
  ASSERT_TRUE(StartPlaying(player));
  // The synthesizer lets the note ring out for a few seconds before the end.
  for (int i = 0; i < 1000 && ended < 2; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(ended, 2) << "the tune's own end was not told";
  ASSERT_TRUE(Closed(audio));
  // The piece went with the output; a play request loads it again.
  EXPECT_FALSE(player.Silent());
  EXPECT_TRUE(StartPlaying(player));
}

}  // namespace
}  // namespace qdro
