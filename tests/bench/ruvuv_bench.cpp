// RUVUV's drawing and its costliest click with every wait returning at once.
#include <benchmark/benchmark.h>

#include "paintbench.h"

#include "games/ruvuv.h"
#include "recordinghost.h"
#include "shell/frame.h"

namespace qdro {
namespace {

// The largest board on a sheet of the real size.
struct TBench {
  TRecordingHost host;
  TFrame frame{host};
  Ruvuv game{frame};

  TBench() {
    frame.CurrentMode = gmRuvuv;
    frame.BoardSheet = TSurface(1014, 334);
    frame.BoardSheet.Fill(QColor(24, 96, 84));
    frame.Settings.imode = 7;
    frame.RandomState = 2026;
    game.Reinit();
    frame.State() = msPlaying;
  }

  // 48 dormant objects of kinds 1 and 3 and one active kind 2 in the bottom
  // right corner, kind 5 selected: the click puts it to sleep and all 49 wake.
  void LayDormantBoard() {
    for (int col = 0; col < 7; ++col) {
      for (int row = 0; row < 7; ++row) game.SetCell(col, row, (col + row) % 2 ? -1 : -3);
    }
    game.SetCell(6, 6, 2);
    game.SetSelectedKind(5);
    game.Recount();
    host.Samples.clear();
    host.Waits.clear();
  }
};

BENCHMARK_TEMPLATE(BM_Paint, TBench)->Unit(benchmark::kMicrosecond);

// Sleep with its flash, recount, 49 wake-ups with a flash each, recount.
void BM_LastActiveSleepsAndAllWake(benchmark::State& state) {
  TBench bench;
  bench.game.Paint();
  for (auto _ : state) {
    state.PauseTiming();
    bench.LayDormantBoard();
    state.ResumeTiming();
    bench.game.Click(25 + 42 * 6 + 5, 20 + 42 * 6 + 5);
  }
  state.counters["flashes"] = static_cast<double>(bench.host.Waits.size());
  state.counters["active_after"] = bench.game.ActiveCount();
}
BENCHMARK(BM_LastActiveSleepsAndAllWake)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qdro

BENCHMARK_MAIN();
