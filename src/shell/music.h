#pragma once

#include <QString>

#include "platform/dirsearch.h"
#include "platform/midiplayer.h"

namespace qdro {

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
  // Whether KeepAlive would ask the player to play: a player that cannot is
  // not asked.
  bool Waiting(bool musicOn) const;
  // After the music button changed its state.
  void Toggled(bool on);
  const QString& FileName() const { return search_.Name(); }

private:
  TMidiPlayer& player_;
  TDirSearch search_;
  QString dir_;
};

}  // namespace qdro
