#pragma once

#include <QPoint>
#include <QRect>
#include <array>
#include <cstdint>

#include "games/zidav_sheet.h"
#include "shell/game.h"

namespace qdro {

class TFrame;
class TSurface;

// ZIDAV: a square of 4..8 cells per side full of coloured plates. A plate
// pushed onto its neighbour vanishes with it when both are equal, merges into a
// new colour for some pairs and refuses for the rest; a plate never moves onto
// an empty cell. The size setting is the frame's Settings.smode.
class Zidav : public TGame {
public:
  static constexpr int kMaxSize = zidav_sheet::kMaxSize;
  static constexpr int kColours = zidav_sheet::kColours;
  using TColourTable = std::array<std::array<int, kColours + 1>, kColours + 1>;

  // Indexed [moving plate 1..7][target content 0..7]. MixTable: the colour
  // that results, 0 when both vanish, -1 when the move is refused. MoveClass:
  // 0 refused, 1 equal colours, 2 two steps apart on the wheel 1..6,
  // 3 opposite colours or a move with colour 7.
  static const TColourTable MixTable;
  static const TColourTable MoveClass;

  explicit Zidav(TFrame& frame);

  void Click(int x, int y) override;
  void Paint() override;

  // The board as dealt or played: col and row 0..Size()-1 from the top left;
  // 0 is empty, 1..7 a plate. SetCell lets tests and replays start from a
  // position of their choosing.
  int Size() const { return size_; }
  int Cell(int col, int row) const { return board_[col][row]; }
  void SetCell(int col, int row, int colour) { board_[col][row] = colour; }

protected:
  void Deal() override;
  void SaveUndo() override;
  void RestoreUndo() override;

private:
  using TBoard = std::array<std::array<int32_t, kMaxSize>, kMaxSize>;

  bool Inside(int col, int row) const;
  template <typename F>
  void ForEachCell(F&& f) const {
    for (int col = 0; col < size_; ++col) {
      for (int row = 0; row < size_; ++row) f(col, row);
    }
  }

  void GenerateBoard();
  void PressPlate(int col, int row, int dx, int dy);
  void TryMove(int col, int row, int dx, int dy);
  int CountMoves() const;
  int CountPlates() const;

  QPoint CellPos(int col, int row) const;
  QRect CellRect(int col, int row) const;
  void DrawPlate(TSurface& target, int colour, QPoint at, const QRect& clip) const;
  void DrawCell(int col, int row);
  void Slide(int col, int row, int dx, int dy, int result);
  void ShowRefusedMove(int col, int row, int dx, int dy);

  int size_ = 5;
  QPoint origin_{zidav_sheet::OriginX(5), zidav_sheet::OriginY(5)};
  TBoard board_{};
  TBoard undoBoard_{};
};

}  // namespace qdro
