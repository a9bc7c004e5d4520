/*
 * Plays one MIDI file through the audio library's mixer. Open reads and checks the file and keeps
 * its bytes. The first Play posts a load of those bytes to the audio worker, and the other calls
 * act on the loaded music. What the worker shares with the player lives in a shared TLoad. Close
 * bumps its generation so that a load finishing late frees its own piece instead of storing it.
 */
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
  // The header chunk's length follows its 4-byte tag; with the usual length 6, the first track
  // chunk starts at 8 + 6 = 14.
  const qsizetype track = 8 + be32(file, 4);
  if (be32(file, 4) < 6 || track + 8 > file.size() || file.mid(track, 4) != "MTrk") return false;
  // The track's declared length must fit in the bytes after its 8-byte chunk header; the checks
  // before keep this subtraction from going negative.
  return be32(file, track + 4) <= static_cast<uint32_t>(file.size() - track - 8);
}

}  // namespace

TMixerMidiPlayer::TMixerMidiPlayer(TAudio& audio) : audio_(audio) { audio_.Attach(this); }

TMixerMidiPlayer::~TMixerMidiPlayer() {
  audio_.Detach(this);
  Close();
}

bool TMixerMidiPlayer::Open(const QString& path) {
  Close();
  const QString name = QFileInfo(path).fileName();
  // Missing, non-regular and over-4 MiB files all come back empty here and are reported as
  // unreadable.
  std::optional<QByteArray> file = ReadRegularFile(path, kLargestTune);
  if (!file) {
    audio_.Report(QStringLiteral("no music: %1 cannot be read").arg(name));
    return false;
  }
  // midi_ holds bytes only while they are usable: each refusal below clears them, and Play and
  // Silent read an empty midi_ as nothing open.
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
  // With try_to_lock, a busy mixer lock drops this request instead of blocking the caller; a later
  // Play asks again.
  std::unique_lock lock(audio_.MixerLock(), std::try_to_lock);
  // Nothing is posted once a piece is loaded, while a load runs, or after one has failed for this
  // file.
  if (!lock || load_->Music || load_->Loading || load_->Failed) return;
  load_->Loading = true;
  // Everything is captured by value, the shared state included, so the load can still run after
  // this player is gone.
  audio_.Post(
      [&audio = audio_, load = load_, generation = load_->Generation, midi = midi_,
       name = name_](const TAudioLib& lib) { Load(audio, load, generation, midi, name, lib); });
}

void TMixerMidiPlayer::Load(TAudio& audio, const std::shared_ptr<TLoad>& load, unsigned generation,
                            const QByteArray& midi, const QString& name, const TAudioLib& lib) {
  // The 1 passed to the load hands rw to the music object. The load runs without the mixer lock,
  // which is taken only to store the result.
  SDL_RWops* rw = lib.SDL_RWFromConstMem(midi.constData(), static_cast<int>(midi.size()));
  Mix_Music* music = lib.Mix_LoadMUSType_RW(rw, MUS_MID, 1);
  if (!music) {
    audio.Report(
        QStringLiteral("no music: %1: %2").arg(name, QString::fromUtf8(lib.SDL_GetError())));
  }
  std::lock_guard lock(audio.MixerLock());
  // A Close since the post has changed the generation, or the audio is no longer ready: the piece
  // belongs to no one and is freed.
  if (load->Generation != generation || !audio.Ready()) {
    if (music) lib.Mix_FreeMusic(music);
    return;
  }
  load->Loading = false;
  load->Music = music;
  // Failed stays set until Close, so Silent reports true and StartLoading posts no more loads.
  load->Failed = !music;
}

void TMixerMidiPlayer::Play() {
  if (midi_.isEmpty()) return;
  bool loaded = false;
  audio_.Use([&](const TAudioLib& lib) {
    loaded = load_->Music != nullptr;
    if (!loaded) return;
    // Music already running is only resumed when paused; playing it again would start it from the
    // beginning.
    if (lib.Mix_PlayingMusic()) {
      if (lib.Mix_PausedMusic()) lib.Mix_ResumeMusic();
      return;
    }
    lib.Mix_PlayMusic(load_->Music, 1);  // once: the keep-alive starts it again at its end
  });
  // Without a loaded piece this call plays nothing and only requests a load.
  if (!loaded) StartLoading();
}

void TMixerMidiPlayer::Stop() {
  audio_.Use([&](const TAudioLib& lib) {
    if (load_->Music) lib.Mix_HaltMusic();
  });
}

void TMixerMidiPlayer::Close() {
  {
    std::lock_guard lock(audio_.MixerLock());
    // The new generation orphans any load already posted.
    ++load_->Generation;
    if (load_->Music) audio_.Lib().Mix_FreeMusic(load_->Music);
    load_->Music = nullptr;
    load_->Loading = false;
    load_->Failed = false;
  }
  midi_.clear();
}

void TMixerMidiPlayer::Pause() {
  audio_.Use([&](const TAudioLib& lib) {
    if (!load_->Music || !lib.Mix_PlayingMusic()) return;
    if (lib.Mix_PausedMusic()) {
      lib.Mix_ResumeMusic();
    } else {
      lib.Mix_PauseMusic();
    }
  });
}

bool TMixerMidiPlayer::IsPlaying() const {
  bool playing = false;
  audio_.Peek([&](const TAudioLib& lib) {
    playing = load_->Music && lib.Mix_PlayingMusic() && !lib.Mix_PausedMusic();
  });
  return playing;
}

bool TMixerMidiPlayer::Silent() const {
  return midi_.isEmpty() || load_->Failed || audio_.Failed();
}

void TMixerMidiPlayer::Opened(const TAudioLib&) {}

// With Music null again, the next Play requests a fresh load.
void TMixerMidiPlayer::Closing(const TAudioLib& lib) {
  if (load_->Music) lib.Mix_FreeMusic(load_->Music);
  load_->Music = nullptr;
}

}  // namespace qdro
