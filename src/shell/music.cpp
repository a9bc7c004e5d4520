#include "shell/music.h"

namespace qdro {

namespace {
const QString kPattern = QStringLiteral("*.mid");
}

bool TMusic::Start(const QString& programDir) {
  dir_ = programDir;
  if (!search_.FindFirst(dir_, kPattern)) return false;
  player_.Open(dir_ + search_.Name());
  return true;
}

void TMusic::KeepAlive(bool musicOn) {
  if (Waiting(musicOn)) player_.Play();
}

bool TMusic::Waiting(bool musicOn) const {
  return musicOn && !player_.Silent() && !player_.IsPlaying();
}

void TMusic::Toggled(bool on) {
  if (!on) {
    player_.Pause();
    return;
  }
  player_.Stop();
  player_.Close();
  // After the last file the search starts again; if the folder has emptied
  // meanwhile, the last name found is kept.
  if (!search_.FindNext()) search_.FindFirst(dir_, kPattern);
  player_.Open(dir_ + search_.Name());
  player_.Play();
}

}  // namespace qdro
