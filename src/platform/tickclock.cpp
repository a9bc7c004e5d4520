#include "platform/tickclock.h"

#include <chrono>
#include <thread>

namespace qdro {

uint32_t TSystemTickClock::Ticks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto us =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
  const uint64_t steps = us * kStepsPerSecond / 1000000;
  return static_cast<uint32_t>(steps * 1000 / kStepsPerSecond) + offset_;
}

void TSystemTickClock::Nap() {
  // Fine enough that a wait ends within a millisecond of the counter's step.
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
