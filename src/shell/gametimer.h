#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "platform/tickclock.h"

namespace qdro {

// Where the 50 ms timer's events fall on the tick clock while the timer may go
// quiet between them. Quiet spans are invisible: the events an always running
// timer would have had meanwhile are skipped, and the next one comes when it
// would have come, so the half-second steps keep their phase.
class TTimerPace {
public:
  static constexpr uint32_t kInterval = 50;

  // The timer is switched on, or an event is handled: the next falls 50 ms on.
  void Fired(uint32_t now) { last_ = now; }
  // The events of the quiet span up to `now`, which an always running timer
  // would have handled by then.
  uint32_t CatchUp(uint32_t now);
  // Milliseconds from `now` to the next event, after CatchUp: none when one
  // fell since, as a timer held up by a blocking wait fires at once.
  uint32_t Delay(uint32_t now) const;

private:
  uint32_t last_ = 0;  // where the last event fell or would have fallen
};

// The 50 ms timer of the game window. Switched on, it runs only while
// `Needed` says there is something to do; Wake() tells it that there may be
// again. isActive() is the switch, Running() whether events come. Events come
// from a QTimer; tests put a clock of their own in its place.
class TGameTimer : public QObject {
  Q_OBJECT
public:
  struct THandlers {
    std::function<void()> Event;         // one timer event
    std::function<bool()> Needed;        // whether the next event has work
    std::function<void(uint32_t)> Skip;  // events of a quiet span
  };

  TGameTimer(TTickClock& clock, THandlers handlers);
  ~TGameTimer() override = default;

  void start();
  void stop();
  bool isActive() const { return enabled_; }
  bool Running() const { return Armed(); }
  // Input is about to be handled: the quiet span ends here, since an always
  // running timer would have handled its events first.
  void Hold();
  // Runs again, in phase, if it is on and there is something to do.
  void Wake();
  // One event of the timer, when it has come.
  void Fire();

protected:
  // The next event comes in `ms`, and then one every 50 ms.
  virtual void Arm(int ms);
  virtual void Disarm() { timer_.stop(); }
  virtual bool Armed() const { return timer_.isActive(); }

private:
  void CatchUp();

  TTickClock& clock_;
  THandlers handlers_;
  QTimer timer_;
  TTimerPace pace_;
  bool enabled_ = false;
  bool held_ = false;
};

}  // namespace qdro
