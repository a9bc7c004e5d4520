#pragma once

#include <QObject>
#include <QThread>
#include <memory>

#include "platform/wavefile.h"

namespace qdro {

class TWaveWorker;

// Asynchronous wave output. The sink lives on a thread of its own because the
// game's animations block the window thread, and a sink fed from there would
// fall silent during them. A new sample cuts off the one still playing. Without
// an output device, or when the device refuses to open, nothing is heard and
// nothing is reported.
class TWaveOut {
public:
  TWaveOut();
  ~TWaveOut();
  TWaveOut(const TWaveOut&) = delete;
  TWaveOut& operator=(const TWaveOut&) = delete;

  // The sample must outlive the playback (the built-in samples live for the run).
  void Play(const TWaveData& wave);
  static int DeviceCount();

private:
  QThread thread_;
  TWaveWorker* worker_;
};

}  // namespace qdro
