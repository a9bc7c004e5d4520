#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "games/devazo_sheet.h"
#include "shell/game.h"

namespace qdro {

class TFrame;

// DEVAZO: a piece rolls over a field of pill cells. The neighbour in the chosen
// direction says how many cells it rolls; every cell it enters is emptied and
// scored, or, if already emptied, refilled and charged. The timer animates it
// at rest and paces every roll cell by cell. The size setting is the frame's
// Settings.tmode.
class Devazo : public TGame {
public:
  static constexpr int kStride = 9;  // cells per stored column
  static constexpr int kMaxColumns = 11;
  static constexpr int kPointsPerPill = 11;
  static constexpr int kFrames = devazo_sheet::kFrames;
  static constexpr int kStepPixels = 4;  // per tick while rolling

  explicit Devazo(TFrame& frame);

  void Click(int x, int y) override;
  void KeyDown(uint16_t key) override;
  void Tick() override;
  void Paint() override;

  // The field as dealt or played: column a = 0..Columns()-1, row b = 0..Rows()-1;
  // v > 0 holds v pills, v < 0 is emptied after -v pills. SetCell and SetPos let
  // tests and replays start from a position of their choosing.
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Left() const { return x0_; }
  int Top() const { return y0_; }
  int Cell(int a, int b) const { return field_[Index(a, b)]; }
  void SetCell(int a, int b, int v) { field_[Index(a, b)] = v; }
  int Column() const { return pc_; }
  int Row() const { return pr_; }
  void SetPos(int a, int b) {
    pc_ = a;
    pr_ = b;
  }

  // The roll in progress, or the last one: direction, target, offset in pixels.
  bool Moving() const { return moving_; }
  int Dx() const { return dx_; }
  int Dy() const { return dy_; }
  int TargetColumn() const { return tc_; }
  int TargetRow() const { return tr_; }
  int Offset() const { return o_; }
  // The animation frame 0..15.
  int Phase() const { return g_; }
  void SetPhase(int g) { g_ = g; }

  bool CanMove(int dx, int dy) const;
  // How many of the four directions are open (0..4).
  int CountMoves() const;

protected:
  void Deal() override;
  void SaveUndo() override;
  void RestoreUndo() override;

private:
  using TField = std::array<int32_t, static_cast<std::size_t>(kStride* kMaxColumns)>;

  static int Index(int a, int b) { return a * kStride + b; }
  bool OnField(int a, int b) const { return a >= 0 && a < columns_ && b >= 0 && b < rows_; }
  int CellX(int a) const { return x0_ + devazo_sheet::kCell * a; }
  int CellY(int b) const { return y0_ + devazo_sheet::kCell * b; }
  void SetGeometry(int s);

  void StartMove(int dx, int dy);
  void FinishStep();

  void DrawCell(int a, int b);
  void DrawCells();
  void DrawDevazoAtRest();
  void DrawDevazoMoving();
  // Cell tile of (a, b) into the back buffer at (x, y).
  void ComposeTile(int x, int y, int a, int b);
  // The DEVAZO's current frame over whatever the back buffer holds at (x, y).
  void ComposeDevazo(int x, int y);

  int columns_ = 0;
  int rows_ = 0;
  int x0_ = 0;
  int y0_ = 0;
  TField field_{};
  int pc_ = 0;
  int pr_ = 0;
  int dx_ = 1;
  int dy_ = 0;
  int tc_ = 0;
  int tr_ = 0;
  bool moving_ = false;
  int o_ = 0;
  int g_ = 0;
  TField undoField_{};
  int undoPc_ = 0;
  int undoPr_ = 0;
};

}  // namespace qdro
