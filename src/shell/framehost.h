#pragma once

#include <cstdint>

#include "shell/sounds.h"

namespace qdro {

// What the shared frame needs from the window around it. The main window
// implements it; tests and the replay tool put a recorder in its place.
class TFrameHost {
public:
  virtual ~TFrameHost() = default;

  // Whether the sound button is down.
  virtual bool SoundOn() const = 0;
  // Starts the built-in sample without waiting for it.
  virtual void PlaySample(TSound sound) = 0;
  // Shows what has been drawn so far, then blocks for more than ms milliseconds
  // without handling any input or timer event.
  virtual void Wait(uint32_t ms) = 0;
  virtual void SetTimerEnabled(bool on) = 0;
  virtual void ShowDoneDialog() = 0;
  virtual void ShowNoMoveDialog() = 0;
  // Builds the high-score table key for the current game and setting and shows
  // the table with the given value: 0 displays it, -score offers a new result.
  virtual void ShowHighscore(int32_t value) = 0;
  virtual void ChangeMessages() = 0;
  // Restarts the background music if it is switched on and has stopped.
  virtual void MusicKeepAlive() = 0;
  // Whether MusicKeepAlive has something to do: the music is on, can play and
  // is not playing.
  virtual bool MusicWaiting() const = 0;
};

}  // namespace qdro
