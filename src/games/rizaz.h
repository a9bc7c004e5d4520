#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "games/rizaz_sheet.h"
#include "shell/game.h"

namespace qdro {

class TFrame;

// ZERU: a well of coloured bricks 9 rows high; a click takes away a group of
// two or more equal bricks that touch along edges, the rest falls and empty
// columns close to the left. The size setting is the frame's Settings.gmode,
// the colour count its Settings.gcmode.
class Rizaz : public TGame {
public:
  static constexpr int kRows = rizaz_sheet::kRows;
  static constexpr int kMaxColumns = rizaz_sheet::kMaxColumns;

  explicit Rizaz(TFrame& frame);

  void Click(int x, int y) override;
  void Paint() override;

  // The board as dealt or played: column a = 1..Columns(), row b = 1..9 from the
  // top; 0 is empty, 1..K a colour. SetCell lets tests and replays start from a
  // position of their choosing.
  int Columns() const { return columns_; }
  int Cell(int a, int b) const { return board_[Index(a, b)]; }
  void SetCell(int a, int b, int colour) { board_[Index(a, b)] = static_cast<uint8_t>(colour); }
  // The brick sprite (1..9) that colour v is drawn with.
  int Sprite(int v) const { return perm_[v]; }

protected:
  void Deal() override;
  void SaveUndo() override;
  void RestoreUndo() override;

private:
  using TPlane = std::array<uint8_t, static_cast<std::size_t>(kMaxColumns* kRows)>;

  static int Index(int a, int b) { return (a - 1) * kRows + (b - 1); }
  int CellX(int a) const;
  static int CellY(int b);
  int SpriteX(int v) const;  // where colour v's brick sprite starts in the sheet
  // Columns 1..N, within each column rows 1..9: the order every sweep keeps.
  template <typename F>
  void ForEachCell(F&& f) const {
    for (int a = 1; a <= columns_; ++a) {
      for (int b = 1; b <= kRows; ++b) f(a, b);
    }
  }

  int GroupSize(int a0, int b0);
  void Visit(int a, int b, uint8_t colour, int& count);
  void RemoveGroup(int n);
  void DropBricks();
  void DropBrick(int a, int from, int to);
  void CloseColumns();
  bool ColumnEmpty(int a) const { return Cell(a, kRows) == 0; }
  bool NoGroupLeft();
  int CountBricks() const;
  void EndTest();

  void DrawCell(int a, int b);
  void DrawCells();
  void DrawMarked();
  void DrawColourTile(int x, int y);
  void ShowFallStep(int a, int j);

  int columns_ = 8;
  int x0_ = 90;
  TPlane board_{};
  TPlane mark_{};
  TPlane undoBoard_{};
  std::array<int, 10> perm_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // entries 1..9 used
};

}  // namespace qdro
