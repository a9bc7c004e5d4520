#pragma once

#include <QString>

#include "platform/dirsearch.h"

namespace qdro {

// A player of one MIDI file at a time, rewinding by itself: a play request at
// the end of the piece starts it again.
class TMidiPlayer {
public:
  virtual ~TMidiPlayer() = default;
  virtual bool Open(const QString& path) = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;   // and back to the start
  virtual void Close() = 0;
  virtual void Pause() = 0;  // pauses when playing, resumes when paused
  virtual bool IsPlaying() const = 0;
};

// The background music: every "*.mid" file of the program directory, one
// repeating until the player switches the music off, the next one at every
// switch-on.
class TMusic {
public:
  explicit TMusic(TMidiPlayer& player) : player_(player) {}

  // Loads the first file without playing it; false when there is none (the
  // music button is then disabled for the run).
  bool Start(const QString& programDir);
  // On every timer event: restarts the piece when the music is on and it ended.
  void KeepAlive(bool musicOn);
  // After the music button changed its state.
  void Toggled(bool on);
  const QString& FileName() const { return search_.Name(); }

private:
  TMidiPlayer& player_;
  TDirSearch search_;
  QString dir_;
};

}  // namespace qdro

namespace qdro {

// Keeps the music's state without making a sound, until a synthesizer is
// wired in: it "plays" from Play until Stop or Pause.
class TSilentMidiPlayer : public TMidiPlayer {
public:
  bool Open(const QString&) override { return true; }
  void Play() override { playing_ = true; }
  void Stop() override { playing_ = false; }
  void Close() override { playing_ = false; }
  void Pause() override { playing_ = false; }
  bool IsPlaying() const override { return playing_; }

private:
  bool playing_ = false;
};

}  // namespace qdro
