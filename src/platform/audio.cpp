#include "platform/audio.h"

#include <QFileInfo>
#include <cstdio>

#include "platform/audiolib.h"

namespace qdro {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
// Frames mixed per pass: about 23 ms, short enough for a sample to follow its
// click at once.
constexpr int kMixFrames = 1024;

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
  lib_->Mix_CloseAudio();
  lib_->Mix_Quit();
  lib_->SDL_Quit();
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
  QString problem;
  lib_ = TAudioLib::Shared(problem);
  if (!lib_) {
    Report(QStringLiteral("no sound and no music: %1").arg(problem));
    return false;
  }
  const TAudioLib& sdl = *lib_;
  // SDL would otherwise catch SIGINT and SIGTERM for an event loop we never
  // run, and the game would no longer end on them.
  sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl.SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quadrillo");
  if (sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Report(QStringLiteral("no sound and no music: %1").arg(QString::fromUtf8(sdl.SDL_GetError())));
    sdl.SDL_Quit();
    return false;
  }
  if (sdl.Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kMixFrames) != 0) {
    Report(QStringLiteral("no sound and no music: %1").arg(QString::fromUtf8(sdl.SDL_GetError())));
    sdl.SDL_Quit();
    return false;
  }
  // One channel: a new sample cuts off the one still playing.
  sdl.Mix_AllocateChannels(1);
  if (!soundFont_.isEmpty()) sdl.Mix_SetSoundFonts(soundFont_.toLocal8Bit().constData());
  return true;
}

void TAudio::Report(const QString& problem) {
  if (reported_.exchange(true)) return;
  std::fprintf(stderr, "quadrillo: %s\n", problem.toLocal8Bit().constData());
  std::fflush(stderr);
}

}  // namespace qdro
