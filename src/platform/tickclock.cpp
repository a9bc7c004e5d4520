#include "platform/tickclock.h"

#include <chrono>
#include <thread>

namespace qdro {

uint32_t TSystemTickClock::Ticks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  return static_cast<uint32_t>(ms) + offset_;
}

void TSystemTickClock::Nap() {
  // Short enough that a 1 ms wait still ends within about a millisecond.
  std::this_thread::sleep_for(std::chrono::microseconds(200));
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
