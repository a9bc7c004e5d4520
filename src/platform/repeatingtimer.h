#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace qdro {

// A timer that calls back once every period from its start on, for ever. A
// window whose lifetime counts periods takes one of these rather than its own
// QTimer, so that a test can move time on instead of waiting for it.
class TRepeatingTimer {
public:
  virtual ~TRepeatingTimer() = default;
  virtual void Start(std::chrono::milliseconds period, std::function<void()> onTick) = 0;
};

// Periods of the event loop's clock: the ticks arrive as timer events on the
// thread that started it.
class TQtRepeatingTimer final : public TRepeatingTimer {
public:
  void Start(std::chrono::milliseconds period, std::function<void()> onTick) override;

private:
  QTimer timer_;
};

}  // namespace qdro
