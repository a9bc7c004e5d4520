#pragma once

#include <array>
#include <cstdint>

#include "shell/frame.h"

namespace qdro {

// The smallest complete game, written as a new game would be: a row of cells
// holding 1..n stones, where a press on a cell takes its stones as points. It
// borrows the row (and so the settings) of the mode it is given. The tests that
// cover what every game shares run it beside the real games, so a fault in the
// shared part shows even where no real game happens to expose it.
class TMiniGame : public TGame {
public:
  static constexpr int kMaxCells = 12;
  static constexpr int kCell = 40;  // board pixels per cell, from x = 0, y = 0

  TMiniGame(TFrame& frame, uint8_t mode) : TGame(frame, mode) {}

  void Click(int x, int y) override {
    const int cell = x / kCell;
    if (Finished() || y >= kCell || cell >= cells_) return;
    MarkPlaying();
    // An empty cell is a refused move: it takes no undo copy.
    if (stones_[cell] == 0) return;
    TakeUndoCopy();
    frame_.AddScore(stones_[cell]);
    stones_[cell] = 0;
    DrawCell(cell);
    if (Stones() == 0) EndBoard(true, 0);
  }

  void Paint() override {
    frame_.Canvas.Fill(Qt::black);
    for (int i = 0; i < cells_; ++i) DrawCell(i);
  }

  int Cells() const { return cells_; }
  int StonesIn(int cell) const { return stones_[cell]; }
  void SetStones(int cell, int n) { stones_[cell] = n; }

protected:
  void Deal() override {
    cells_ = SizeSetting() + 2;
    const int most = ColourSetting() > 0 ? ColourSetting() : 3;
    for (int i = 0; i < cells_; ++i) {
      stones_[i] = 1 + static_cast<int>(frame_.RandomBelow(static_cast<uint32_t>(most)));
    }
  }
  void SaveUndo() override { saved_ = stones_; }
  void RestoreUndo() override {
    stones_ = saved_;
    Paint();
  }

private:
  int Stones() const {
    int sum = 0;
    for (int i = 0; i < cells_; ++i) sum += stones_[i];
    return sum;
  }
  // A cell shows the sheet's tile for its stone count.
  void DrawCell(int i) {
    frame_.Canvas.CopyRect(kCell * i, 0, frame_.BoardSheet, kCell * stones_[i], 0, kCell, kCell);
  }

  int cells_ = 0;
  std::array<int, kMaxCells> stones_{};
  std::array<int, kMaxCells> saved_{};
};

}  // namespace qdro
