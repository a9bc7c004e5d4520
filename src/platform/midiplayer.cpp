#include "platform/midiplayer.h"

#include <QFileInfo>
#include <QtEndian>
#include <chrono>
#include <utility>

#include "platform/audiolib.h"
#include "platform/regularfile.h"

namespace qdro {

namespace {

// Tunes of a game's background run to tens of kilobytes; a file beyond this
// is not one, and is refused before it is read.
constexpr qint64 kLargestTune = 4 << 20;

uint32_t be32(const QByteArray& b, qsizetype at) {
  return qFromBigEndian<quint32>(b.constData() + at);
}

// A header chunk followed by a whole first track: enough to tell a MIDI file
// from another file that happens to carry the name.
bool looksLikeMidi(const QByteArray& file) {
  if (file.size() < 14 || !file.startsWith("MThd")) return false;
  const qsizetype track = 8 + be32(file, 4);
  if (be32(file, 4) < 6 || track + 8 > file.size() || file.mid(track, 4) != "MTrk") return false;
  return be32(file, track + 4) <= static_cast<uint32_t>(file.size() - track - 8);
}

}  // namespace

TMixerMidiPlayer::~TMixerMidiPlayer() { Close(); }

bool TMixerMidiPlayer::Open(const QString& path) {
  Close();
  const QString name = QFileInfo(path).fileName();
  std::optional<QByteArray> file = ReadRegularFile(path, kLargestTune);
  if (!file) {
    audio_.Report(QStringLiteral("no music: %1 cannot be read").arg(name));
    return false;
  }
  midi_ = std::move(*file);
  if (!looksLikeMidi(midi_)) {
    audio_.Report(QStringLiteral("no music: %1 is not a MIDI file").arg(name));
    midi_.clear();
    return false;
  }
  if (audio_.SoundFont().isEmpty()) {
    audio_.Report(QStringLiteral("no music: no General MIDI soundfont is installed"));
    midi_.clear();
    return false;
  }
  name_ = name;
  return true;
}

void TMixerMidiPlayer::StartLoading() {
  loadStarted_ = true;
  loading_ = std::async(std::launch::async, [this, name = name_]() -> Mix_Music* {
    if (!audio_.Ready()) return nullptr;
    const TAudioLib& sdl = audio_.Lib();
    SDL_RWops* rw = sdl.SDL_RWFromConstMem(midi_.constData(), static_cast<int>(midi_.size()));
    Mix_Music* music = sdl.Mix_LoadMUSType_RW(rw, MUS_MID, 1);
    if (!music) {
      audio_.Report(
          QStringLiteral("no music: %1: %2").arg(name, QString::fromUtf8(sdl.SDL_GetError())));
    }
    return music;
  });
}

Mix_Music* TMixerMidiPlayer::Loaded() const {
  if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    music_ = loading_.get();
  }
  return music_;
}

void TMixerMidiPlayer::Play() {
  if (!loadStarted_ && !midi_.isEmpty()) StartLoading();
  Mix_Music* music = Loaded();
  if (!music) return;
  const TAudioLib& sdl = audio_.Lib();
  if (sdl.Mix_PlayingMusic()) {
    if (sdl.Mix_PausedMusic()) sdl.Mix_ResumeMusic();
    return;
  }
  sdl.Mix_PlayMusic(music, 1);  // once: the keep-alive starts it again at its end
}

void TMixerMidiPlayer::Stop() {
  if (Loaded()) audio_.Lib().Mix_HaltMusic();
}

void TMixerMidiPlayer::Close() {
  if (loading_.valid()) music_ = loading_.get();  // a load still running is waited for
  if (music_) audio_.Lib().Mix_FreeMusic(music_);
  music_ = nullptr;
  midi_.clear();
  loadStarted_ = false;
}

void TMixerMidiPlayer::Pause() {
  if (!Loaded() || !audio_.Lib().Mix_PlayingMusic()) return;
  const TAudioLib& sdl = audio_.Lib();
  if (sdl.Mix_PausedMusic()) {
    sdl.Mix_ResumeMusic();
  } else {
    sdl.Mix_PauseMusic();
  }
}

bool TMixerMidiPlayer::IsPlaying() const {
  return Loaded() && audio_.Lib().Mix_PlayingMusic() && !audio_.Lib().Mix_PausedMusic();
}

}  // namespace qdro
