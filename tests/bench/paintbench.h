#pragma once

#include <benchmark/benchmark.h>

// A full repaint of a game's board area; TBench holds the frame and the game
// with its board laid.
template <typename TBench>
void BM_Paint(benchmark::State& state) {
  TBench bench;
  for (auto _ : state) {
    bench.game.Paint();
    benchmark::DoNotOptimize(bench.frame.Canvas.Image().constBits());
  }
}
