#pragma once

#include <cstdint>

namespace qdro {

// The millisecond tick counter that animations are paced by. It is 32 bits wide
// and wraps, so every elapsed time is taken modulo 2^32.
class TTickClock {
public:
  virtual ~TTickClock() = default;
  virtual uint32_t Ticks() = 0;
  // Gives the processor away while waiting on Ticks(), at most until the
  // counter's next change.
  virtual void Nap() = 0;
};

// The system's monotonic clock in milliseconds, optionally started at an offset
// (tests use one just below 2^32 to cross the wrap). It advances in steps of
// 15.625 ms, 64 a second: the animations were paced by a counter of that
// resolution (ZERU's falling bricks wait "1 ms" per frame, which lasts until
// the next step), and a finer counter would run them too fast to be seen.
class TSystemTickClock : public TTickClock {
public:
  static constexpr int kStepsPerSecond = 64;
  explicit TSystemTickClock(uint32_t offset = 0) : offset_(offset) {}
  uint32_t Ticks() override;
  void Nap() override;

private:
  uint32_t offset_;
};

// Returns once more than ms milliseconds have passed on the clock since the call.
void WaitTicks(TTickClock& clock, uint32_t ms);

// A high-resolution counter (nanoseconds since an arbitrary start); its low
// 32 bits seed the random generator.
uint64_t PerformanceCounter();

}  // namespace qdro
