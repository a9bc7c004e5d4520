#pragma once

#include <array>
#include <cstdint>

#include "games/ruvuv_sheet.h"
#include "shell/game.h"

namespace qdro {

class TFrame;

// RUVUV: a square of objects of six kinds in three counterpart pairs (1-2, 3-4,
// 5-6). The kind chosen in the palette is applied to a clicked object: its
// counterpart dissolves it, any other kind puts it to sleep as a dormant object
// of the applied kind, and no kind may be applied next to an equal object. When
// no active object is left the dormant ones wake up. The size setting is the
// frame's Settings.imode.
class Ruvuv : public TGame {
public:
  static constexpr int kMaxSize = ruvuv_sheet::kMaxSize;

  explicit Ruvuv(TFrame& frame);

  void Click(int x, int y) override;
  void Paint() override;

  // The board as dealt or played: column and row 0..Size()-1 from the top left;
  // 0 is empty, k an active object of kind k, -k a dormant one. SetCell and
  // SetSelectedKind let tests and replays start from a position of their
  // choosing; Recount then brings the counts up to date as a move would.
  int Size() const { return size_; }
  int Cell(int col, int row) const { return board_[col][row]; }
  void SetCell(int col, int row, int value) { board_[col][row] = value; }
  int SelectedKind() const { return selected_; }
  void SetSelectedKind(int kind) { selected_ = kind; }
  void Recount();
  int ActiveCount() const { return active_; }
  int DormantCount() const { return dormant_; }
  int MoveCount() const { return moves_; }

protected:
  void BeforeSeed() override;
  void Deal() override;
  void SaveUndo() override;
  void RestoreUndo() override;

private:
  using TBoard = std::array<std::array<int32_t, kMaxSize>, kMaxSize>;

  bool OnBoard(int col, int row) const {
    return col >= 0 && row >= 0 && col < size_ && row < size_;
  }
  // Every cell of the square, column by column, each column top to bottom.
  template <typename F>
  void ForEachCell(F&& f) const {
    for (int col = 0; col < size_; ++col) {
      for (int row = 0; row < size_; ++row) f(col, row);
    }
  }
  // The neighbours of a cell, column offset outer, row offset inner.
  template <typename F>
  void ForEachNeighbour(int col, int row, F&& f) const {
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        if ((dc != 0 || dr != 0) && OnBoard(col + dc, row + dr)) f(col + dc, row + dr);
      }
    }
  }

  void PalettePress(int x, int y);
  void SelectKind(int kind);
  void BoardClick(int col, int row);
  void ApplyCounterpart(int col, int row);
  void Refuse(int32_t penalty);
  void Transform(int col, int row, int freeCount);
  void WakeUp();
  void CountMoves();

  void DrawCell(int col, int row, bool highlighted);
  void DrawCells();
  void FlashCell(int col, int row);
  void DrawPaletteButton(int kind);

  int size_ = 6;
  int selected_ = 1;
  TBoard board_{};
  TBoard undoBoard_{};
  int active_ = 0;
  int dormant_ = 0;
  int moves_ = 0;
};

}  // namespace qdro
