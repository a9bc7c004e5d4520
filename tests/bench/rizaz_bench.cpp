// ZERU's drawing and removal costs with every wait returning at once.
#include <benchmark/benchmark.h>

#include "paintbench.h"

#include "games/rizaz.h"
#include "recordinghost.h"
#include "shell/frame.h"

namespace qdro {
namespace {

// The largest well with five colours, on a sheet of the real size.
struct TBench {
  TRecordingHost host;
  TFrame frame{host};
  Rizaz game{frame};

  TBench() {
    frame.CurrentMode = gmZeru;
    frame.BoardSheet = TSurface(916, 333);
    frame.BoardSheet.Fill(QColor(40, 90, 160));
    frame.Settings.gmode = 4;
    frame.Settings.gcmode = 5;
    frame.RandomState = 2026;
    game.Reinit();
  }

  // Column 1 and the lower five rows of columns 2..6 form one group of 34; the
  // rest alternates two colours, with one pair kept so the board goes on.
  void LayBigGroup() {
    for (int a = 1; a <= game.Columns(); ++a) {
      for (int b = 1; b <= Rizaz::kRows; ++b) {
        const bool inGroup = a == 1 || (a <= 6 && b >= 5);
        game.SetCell(a, b, inGroup ? 1 : 2 + (a + b) % 2);
      }
    }
    game.SetCell(12, 2, game.Cell(12, 1));
    frame.State() = msPlaying;
    host.Samples.clear();
    host.Waits.clear();
  }
};

BENCHMARK_TEMPLATE(BM_Paint, TBench)->Unit(benchmark::kMicrosecond);

// One click: flash, scoring, 2 frames per row fallen, one column closed, full
// redraw and the end test.
void BM_RemovalWithFallAndClosing(benchmark::State& state) {
  TBench bench;
  bench.game.Paint();
  for (auto _ : state) {
    state.PauseTiming();
    bench.LayBigGroup();
    state.ResumeTiming();
    bench.game.Click(26 + 5, 23 + 32 * 8 + 5);
  }
  state.counters["fall_frames"] = static_cast<double>(bench.host.Waits.size() - 2);
}
BENCHMARK(BM_RemovalWithFallAndClosing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qdro

BENCHMARK_MAIN();
