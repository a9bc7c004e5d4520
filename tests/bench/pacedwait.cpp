// The blocking waits of ZERU's longest fall, on the real tick clock: 500
// waits of "1 ms", each lasting until the counter's next step (about 7.8 s
// in all). Prints the time taken, how often the waiting thread woke a second
// and the processor time it used: bench_pacedwait [waits]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/tickclock.h"

namespace {

struct TUsage {
  long Switches;
  double CpuSeconds;
};

TUsage usage() {
  rusage u{};
  getrusage(RUSAGE_THREAD, &u);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return {u.ru_nvcsw + u.ru_nivcsw, seconds(u.ru_utime) + seconds(u.ru_stime)};
}

}  // namespace

int main(int argc, char* argv[]) {
  const int waits = argc > 1 ? std::atoi(argv[1]) : 500;
  qdro::TSystemTickClock clock;
  const TUsage before = usage();
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < waits; ++i) qdro::WaitTicks(clock, 1);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  const TUsage after = usage();
  std::printf("waits %d  seconds %.2f  wake-ups/s %.0f  cpu %% %.2f\n", waits, took.count(),
              static_cast<double>(after.Switches - before.Switches) / took.count(),
              100 * (after.CpuSeconds - before.CpuSeconds) / took.count());
  return 0;
}
