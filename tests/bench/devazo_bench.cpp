// DEVAZO's per-tick drawing and a full repaint, on the largest field.
#include <benchmark/benchmark.h>

#include "games/devazo.h"
#include "recordinghost.h"
#include "shell/frame.h"

namespace qdro {
namespace {

// Size 3 (11 x 9 cells) on a sheet of the real size; sound off, so that the
// recording host does not grow.
struct TBench {
  TRecordingHost host;
  TFrame frame{host};
  Devazo game{frame};

  TBench() {
    host.Sound = false;
    frame.CurrentMode = gmDevazo;
    frame.BoardSheet = TSurface(devazo_sheet::kSheetWidth, devazo_sheet::kSheetHeight);
    frame.BoardSheet.Fill(QColor(40, 120, 110));
    frame.Settings.tmode = 3;
    frame.RandomState = 2026;
    game.Reinit();
    frame.State() = msPlaying;
    game.Paint();
  }

  // A roll of one cell to the right from the middle of the field.
  void StartRoll() {
    game.SetPos(5, 4);
    game.SetCell(6, 4, 1);
    game.SetCell(7, 4, 1);
    game.KeyDown(39);
  }
};

// Eight ticks move the DEVAZO one cell; the last one also scores and redraws it at rest.
void BM_TickWhileRolling(benchmark::State& state) {
  TBench bench;
  for (auto _ : state) {
    bench.StartRoll();
    for (int i = 0; i < 8; ++i) bench.game.Tick();
  }
  state.counters["per_tick"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 8,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickWhileRolling)->Unit(benchmark::kMicrosecond);

void BM_TickAtRest(benchmark::State& state) {
  TBench bench;
  for (auto _ : state) bench.game.Tick();
}
BENCHMARK(BM_TickAtRest)->Unit(benchmark::kMicrosecond);

void BM_Paint(benchmark::State& state) {
  TBench bench;
  for (auto _ : state) {
    bench.game.Paint();
    benchmark::DoNotOptimize(bench.frame.Canvas.Image().constBits());
  }
}
BENCHMARK(BM_Paint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qdro

BENCHMARK_MAIN();
