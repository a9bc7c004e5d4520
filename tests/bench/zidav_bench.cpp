// ZIDAV's drawing costs with every wait returning at once.
#include <benchmark/benchmark.h>

#include "paintbench.h"

#include "games/zidav.h"
#include "recordinghost.h"
#include "shell/frame.h"

namespace qdro {
namespace {

// The largest square, on a sheet of the real size.
struct TBench {
  TRecordingHost host;
  TFrame frame{host};
  Zidav game{frame};

  TBench() {
    frame.CurrentMode = gmZidav;
    frame.BoardSheet = TSurface(535, 333);
    frame.BoardSheet.Fill(QColor(46, 58, 72));
    frame.Settings.smode = 8;
    frame.RandomState = 2026;
    game.Reinit();
    game.Paint();
  }

  // A 1 beside a 3 in the middle of the board, the rest 7s: the push mixes
  // and the board goes on.
  void LayMix() {
    for (int col = 0; col < 8; ++col)
      for (int row = 0; row < 8; ++row) game.SetCell(col, row, 7);
    game.SetCell(3, 3, 1);
    game.SetCell(4, 3, 3);
    frame.State() = msPlaying;
    host.Samples.clear();
    host.Waits.clear();
  }
};

BENCHMARK_TEMPLATE(BM_Paint, TBench)->Unit(benchmark::kMicrosecond);

// One push to the right: the undo copy, the points, the ten slide frames, the
// two cells redrawn and the test for a move left.
void BM_PushWithSlide(benchmark::State& state) {
  TBench bench;
  for (auto _ : state) {
    state.PauseTiming();
    bench.LayMix();
    state.ResumeTiming();
    bench.game.Click(54 + 35 * 3 + 5, 30 + 35 * 3 + 17);
  }
  state.counters["slide_frames"] = static_cast<double>(bench.host.Waits.size());
}
BENCHMARK(BM_PushWithSlide)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qdro

BENCHMARK_MAIN();
