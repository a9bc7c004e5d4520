#include "platform/tickclock.h"

#include <chrono>
#include <thread>

namespace qdro {

namespace {

constexpr uint64_t kMicrosPerStep = 1000000 / TSystemTickClock::kStepsPerSecond;

uint64_t stepsSoFar() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) /
         kMicrosPerStep;
}

}  // namespace

uint32_t TSystemTickClock::Ticks() {
  return static_cast<uint32_t>(stepsSoFar() * 1000 / kStepsPerSecond) + offset_;
}

void TSystemTickClock::Nap() {
  // The counter cannot change before its next step, so one sleep to that
  // moment ends the wait as soon as shorter naps would, with one wake-up.
  const std::chrono::microseconds next((stepsSoFar() + 1) * kMicrosPerStep);
  std::this_thread::sleep_until(std::chrono::steady_clock::time_point(next));
}

void WaitTicks(TTickClock& clock, uint32_t ms) {
  const uint32_t start = clock.Ticks();
  while (static_cast<uint32_t>(clock.Ticks() - start) <= ms) clock.Nap();
}

uint64_t PerformanceCounter() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

}  // namespace qdro
