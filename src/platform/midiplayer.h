#pragma once

#include <QByteArray>
#include <QString>
#include <future>

#include "platform/audio.h"

struct _Mix_Music;

namespace qdro {

// A player of one MIDI file at a time, rewinding by itself: a play request at
// the end of the piece starts it again.
class TMidiPlayer {
public:
  virtual ~TMidiPlayer() = default;
  virtual bool Open(const QString& path) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;  // and back to the start
  virtual void Close() = 0;
  virtual void Pause() = 0;  // pauses when playing, resumes when paused
  virtual bool IsPlaying() const = 0;
};

// MIDI through the mixer's synthesizer and a General MIDI soundfont. Opening
// reads the file; the first play request loads it into the synthesizer, which
// reads the whole soundfont, so that happens on a thread of its own and not
// before the game needs the music. The window never waits for it: a play
// request while it loads is dropped (the music's keep-alive asks again). A
// file that cannot be read, is not MIDI or will not load, no soundfont and no
// device all leave the player silent and never playing.
class TMixerMidiPlayer : public TMidiPlayer {
public:
  explicit TMixerMidiPlayer(TAudio& audio) : audio_(audio) {}
  ~TMixerMidiPlayer() override;

  bool Open(const QString& path) override;
  void Play() override;
  void Stop() override;
  void Close() override;
  void Pause() override;
  bool IsPlaying() const override;

private:
  void StartLoading();
  // The piece once it has loaded; null while loading and after a failure.
  _Mix_Music* Loaded() const;

  TAudio& audio_;
  QString name_;
  QByteArray midi_;  // the file, read by the loader until it is done
  bool loadStarted_ = false;
  mutable std::future<_Mix_Music*> loading_;
  mutable _Mix_Music* music_ = nullptr;
};

}  // namespace qdro
