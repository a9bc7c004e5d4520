#include "platform/tickclock.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace qdro {
namespace {

// A clock that only moves when the waiter naps, by a fixed step per nap.
class TFakeClock : public TTickClock {
public:
  TFakeClock(uint32_t start, uint32_t step) : now_(start), step_(step) {}
  uint32_t Ticks() override { return now_; }
  void Nap() override {
    now_ += step_;
    ++naps_;
  }
  uint32_t Now() const { return now_; }
  int Naps() const { return naps_; }

private:
  uint32_t now_;
  uint32_t step_;
  int naps_ = 0;
};

struct TWaitCase {
  uint32_t Start;
  uint32_t Step;
  uint32_t Ms;
  uint32_t Elapsed;  // on the clock when the wait returns
};

// The wait ends on the first reading that is more than ms past the start,
// counted modulo 2^32, whether or not the counter wrapped meanwhile.
TEST(TickClock, WaitEndsOnTheFirstTickPastTheDelay) {
  const TWaitCase cases[] = {
      {1000, 1, 50, 51},
      {1000, 1, 0, 1},
      {1000, 7, 100, 105},
      {0xFFFFFFF0u, 1, 50, 51},     // wraps midway
      {0xFFFFFFFFu, 1, 1, 2},       // wraps on the first nap
      {0xFFFFFFF0u, 40, 100, 120},  // coarse ticks across the wrap
      {0, 1, 200, 201},
  };
  for (const auto& c : cases) {
    TFakeClock clock(c.Start, c.Step);
    WaitTicks(clock, c.Ms);
    EXPECT_EQ(static_cast<uint32_t>(clock.Now() - c.Start), c.Elapsed)
        << "start " << c.Start << " step " << c.Step << " ms " << c.Ms;
  }
}

TEST(TickClock, SystemClockWaitAcrossTheWrapTakesAtLeastTheDelay) {
  TSystemTickClock clock(0xFFFFFFF0u);
  const auto began = std::chrono::steady_clock::now();
  WaitTicks(clock, 30);
  // The counter moves in whole steps, so the wait may start just before one.
  const auto step = std::chrono::microseconds(1000000 / TSystemTickClock::kStepsPerSecond);
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(30) - step);
}

// A paced wait wakes once per step of the counter, not once per millisecond:
// a ZERU fall waits thousands of times, and every wake-up costs power.
TEST(TickClock, SystemClockWaitWakesOncePerStep) {
  class TCountingClock : public TSystemTickClock {
  public:
    void Nap() override {
      ++Naps;
      TSystemTickClock::Nap();
    }
    int Naps = 0;
  };
  for (const uint32_t ms : {1u, 16u, 100u}) {
    TCountingClock clock;
    WaitTicks(clock, ms);
    // Steps that pass while the wait starts and a late wake-up may add one each.
    const int steps = static_cast<int>(ms * TSystemTickClock::kStepsPerSecond / 1000);
    EXPECT_LE(clock.Naps, steps + 3) << ms << " ms";
  }
}

}  // namespace
}  // namespace qdro

namespace qdro {
namespace {

TEST(TickClock, SystemClockAdvancesInSixtyFourthsOfASecond) {
  TSystemTickClock clock;
  std::vector<uint32_t> seen{clock.Ticks()};
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(120);
  while (std::chrono::steady_clock::now() < until) {
    const uint32_t now = clock.Ticks();
    if (now != seen.back()) seen.push_back(now);
  }
  ASSERT_GE(seen.size(), 3u);
  // A busy machine may skip a step between two looks, never split one.
  for (size_t i = 1; i < seen.size(); ++i) {
    const double steps = (seen[i] - seen[i - 1]) / 15.625;
    EXPECT_GE(steps, 0.9);
    EXPECT_NEAR(steps, std::round(steps), 0.07) << seen[i] - seen[i - 1];
  }
}

}  // namespace
}  // namespace qdro
