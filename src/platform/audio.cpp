#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <QFileInfo>
#include <cstdio>

namespace qdro {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Frames mixed per pass: about 23 ms, short enough for a sample to follow its
// click at once.
constexpr int kMixFrames = 1024;

void dropAlsaError(const char*, int, const char*, int, const char*, ...) {}
void dropSdlLog(void*, int, SDL_LogPriority, const char*) {}

// Without a sound card ALSA alone prints eight lines on opening, FluidSynth
// complains about soundfonts and files, and SDL logs its driver choices; the
// player is told once, by Report.
void silenceLibraries() {
  snd_lib_error_set_handler(dropAlsaError);
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) fluid_set_log_function(level, nullptr, nullptr);
  SDL_LogSetOutputFunction(dropSdlLog, nullptr);
}

}  // namespace

TAudio::TAudio(const QStringList& soundFonts) {
  for (const QString& path : soundFonts) {
    if (QFileInfo(path).isFile()) {
      soundFont_ = path;
      break;
    }
  }
}

TAudio::~TAudio() {
  if (!ready_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

QStringList TAudio::GeneralMidiSoundFonts() {
  return {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
          QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
          QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3")};
}

bool TAudio::Ready() {
  std::call_once(opening_, [this] { ready_ = Open(); });
  return ready_;
}

bool TAudio::Open() {
  silenceLibraries();
  // SDL would otherwise catch SIGINT and SIGTERM for an event loop we never
  // run, and the game would no longer end on them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quadrillo");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Report(QStringLiteral("no sound and no music: %1").arg(QString::fromUtf8(SDL_GetError())));
    SDL_Quit();
    return false;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kMixFrames) != 0) {
    Report(QStringLiteral("no sound and no music: %1").arg(QString::fromUtf8(Mix_GetError())));
    SDL_Quit();
    return false;
  }
  // One channel: a new sample cuts off the one still playing.
  Mix_AllocateChannels(1);
  if (!soundFont_.isEmpty()) Mix_SetSoundFonts(soundFont_.toLocal8Bit().constData());
  return true;
}

void TAudio::Report(const QString& problem) {
  if (reported_.exchange(true)) return;
  std::fprintf(stderr, "quadrillo: %s\n", problem.toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace qdro
