/*
 * Keeps the game window's 50 ms timer in phase with the tick clock while letting it stop whenever
 * there is nothing to do. TTimerPace holds where the last event fell. Hold and Wake use it to
 * report skipped events and to re-arm for the next due one.
 */
#include "shell/gametimer.h"

#include <algorithm>
#include <utility>

namespace qdro {

uint32_t TTimerPace::CatchUp(uint32_t now) {
  // The signed difference keeps this right across clock wraparound. Example: last_ 1000 and now
  // 1120 skip two events and move last_ to 1100.
  const auto since = static_cast<int32_t>(now - last_);
  const uint32_t skipped = since > 0 ? static_cast<uint32_t>(since) / kInterval : 0;
  last_ += skipped * kInterval;
  return skipped;
}

uint32_t TTimerPace::Delay(uint32_t now) const {
  // From last_ 1100, now 1120 gives 30 ms. An overdue event clamps to 0, and a negative span
  // clamps to 50.
  const auto since = static_cast<int32_t>(now - last_);
  return static_cast<uint32_t>(std::clamp<int32_t>(static_cast<int32_t>(kInterval) - since, 0,
                                                   static_cast<int32_t>(kInterval)));
}

TGameTimer::TGameTimer(TTickClock& clock, THandlers handlers)
    : clock_(clock), handlers_(std::move(handlers)) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // After a wake the first event is as far off as the phase says; from then
    // on the interval is the whole 50 ms again.
    if (timer_.interval() != static_cast<int>(TTimerPace::kInterval))
      timer_.start(static_cast<int>(TTimerPace::kInterval));
    Fire();
  });
}

void TGameTimer::Arm(int ms) { timer_.start(ms); }

void TGameTimer::start() {
  enabled_ = true;
  held_ = false;
  pace_.Fired(clock_.Ticks());
  if (handlers_.Needed()) {
    Arm(static_cast<int>(TTimerPace::kInterval));
  } else {
    Disarm();
  }
}

void TGameTimer::stop() {
  enabled_ = false;
  Disarm();
}

void TGameTimer::Hold() {
  if (!enabled_ || Armed() || held_) return;
  held_ = true;
  CatchUp();
}

void TGameTimer::Wake() {
  // When Hold already caught up, Wake does not count the same span twice.
  const bool held = std::exchange(held_, false);
  if (!enabled_ || Armed() || !handlers_.Needed()) return;
  if (!held) CatchUp();
  Arm(static_cast<int>(pace_.Delay(clock_.Ticks())));
}

void TGameTimer::CatchUp() {
  const uint32_t skipped = pace_.CatchUp(clock_.Ticks());
  if (skipped > 0) handlers_.Skip(skipped);
}

void TGameTimer::Fire() {
  pace_.Fired(clock_.Ticks());
  handlers_.Event();
  // A stopped timer is left to stop(), so Disarm runs here only while the timer is on.
  if (enabled_ && !handlers_.Needed()) Disarm();
}

}  // namespace qdro
