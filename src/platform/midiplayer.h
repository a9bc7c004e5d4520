#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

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
  // Whether it has shown that it cannot play what it holds: asking it to play
  // again would change nothing.
  virtual bool Silent() const = 0;
};

// MIDI through the mixer's synthesizer and a General MIDI soundfont. Opening
// reads the file; the first play request loads it into the synthesizer, which
// reads the whole soundfont, so that happens on the audio worker and not
// before the game needs the music. The window never waits for it: a play
// request while it loads is dropped (the music's keep-alive asks again). The
// loaded piece lives while the output is open; a request after the output has
// closed loads it anew. A file that cannot be read, is not MIDI or will not
// load, no soundfont and no device all leave the player silent and never
// playing.
class TMixerMidiPlayer final : public TMidiPlayer, public TAudioUser {
public:
  explicit TMixerMidiPlayer(TAudio& audio);
  ~TMixerMidiPlayer() override;

  bool Open(const QString& path) override;
  void Play() override;
  void Stop() override;
  void Close() override;
  void Pause() override;
  bool IsPlaying() const override;
  bool Silent() const override;

  void Opened(const TAudioLib& lib) override;
  void Closing(const TAudioLib& lib) override;

private:
  // What the loads on the worker share with the player, under the mixer lock;
  // a load still running when the player closes or goes away drops its piece.
  struct TLoad {
    _Mix_Music* Music = nullptr;
    unsigned Generation = 0;  // one per opened file
    bool Loading = false;
    std::atomic<bool> Failed{false};
  };

  void StartLoading();
  static void Load(TAudio& audio, const std::shared_ptr<TLoad>& load, unsigned generation,
                   const QByteArray& midi, const QString& name, const TAudioLib& lib);

  TAudio& audio_;
  QString name_;
  QByteArray midi_;  // the file, for every load of it
  std::shared_ptr<TLoad> load_ = std::make_shared<TLoad>();
};

}  // namespace qdro
