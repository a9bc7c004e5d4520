#include "games/zidav.h"

#include <cstdlib>

#include "shell/frame.h"

namespace qdro {

using namespace zidav_sheet;

namespace {

constexpr int kCentre = kCell / 2;
constexpr int kPenaltyPerPlate = 27;
constexpr int kSlideFrames = 10;
constexpr int kSlideStep = 3;  // pixels per frame
constexpr uint32_t kSlideWait = 50;
constexpr uint32_t kNudgeWait = 100;
// Base points by move class; class 0 is a refused move.
constexpr std::array<int, 4> kBasePoints{0, 31, 13, 11};

}  // namespace

// Written out as the rules give them, row by row of the moving plate; target 0
// (an empty cell) and moving plate 0 are never a move.
const Zidav::TColourTable Zidav::MixTable{{
    {-1, -1, -1, -1, -1, -1, -1, -1},
    {-1, 0, -1, 2, 7, 6, -1, 4},
    {-1, -1, 0, -1, 3, 7, 1, 5},
    {-1, 2, -1, 0, -1, 4, 7, 6},
    {-1, 7, 3, -1, 0, -1, 5, 1},
    {-1, 6, 7, 4, -1, 0, -1, 2},
    {-1, -1, 1, 7, 5, -1, 0, 3},
    {-1, 4, 5, 6, 1, 2, 3, 0},
}};

const Zidav::TColourTable Zidav::MoveClass{{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 2, 3, 2, 0, 3},
    {0, 0, 1, 0, 2, 3, 2, 3},
    {0, 2, 0, 1, 0, 2, 3, 3},
    {0, 3, 2, 0, 1, 0, 2, 3},
    {0, 2, 3, 2, 0, 1, 0, 3},
    {0, 0, 2, 3, 2, 0, 1, 3},
    {0, 3, 3, 3, 3, 3, 3, 1},
}};

Zidav::Zidav(TFrame& frame) : TGame(frame, gmZidav) {}

bool Zidav::Inside(int col, int row) const {
  return col >= 0 && col < size_ && row >= 0 && row < size_;
}

void Zidav::Deal() {
  size_ = SizeSetting();
  origin_ = {OriginX(size_), OriginY(size_)};
  GenerateBoard();
}

// Every cell gets a plate, column by column; whether any move is possible is
// left to the first press.
void Zidav::GenerateBoard() {
  ForEachCell([&](int col, int row) {
    board_[col][row] = static_cast<int32_t>(frame_.RandomBelow(kColours)) + 1;
  });
}

// The plate moves away from the side of the cell that was pressed; a press on
// a diagonal, the centre included, counts as vertical.
void Zidav::Click(int x, int y) {
  if (Finished()) return;
  if (x < origin_.x() || y < origin_.y()) return;
  const int px = x - origin_.x();
  const int py = y - origin_.y();
  const int col = px / kCell;
  const int row = py / kCell;
  if (col >= size_ || row >= size_) return;
  if (board_[col][row] == 0) return;
  const int ex = px % kCell - kCentre;
  const int ey = py % kCell - kCentre;
  if (std::abs(ex) > std::abs(ey)) {
    PressPlate(col, row, ex < 0 ? 1 : -1, 0);
  } else {
    PressPlate(col, row, 0, ey < 0 ? 1 : -1);
  }
}

void Zidav::PressPlate(int col, int row, int dx, int dy) {
  TryMove(col, row, dx, dy);
  MarkPlaying();
  if (CountMoves() > 0) return;
  const int plates = CountPlates();
  EndBoard(plates == 0, -kPenaltyPerPlate * plates);
}

void Zidav::TryMove(int col, int row, int dx, int dy) {
  const int a = board_[col][row];
  const int tcol = col + dx;
  const int trow = row + dy;
  const int b = Inside(tcol, trow) ? board_[tcol][trow] : 0;
  if (!Inside(tcol, trow) || MixTable[a][b] == -1 || MoveClass[a][b] == 0) {
    ShowRefusedMove(col, row, dx, dy);
    return;
  }
  TakeUndoCopy();
  const int r = MixTable[a][b];
  const int u = kBasePoints[static_cast<size_t>(MoveClass[a][b])];
  frame_.PlayWave(r == 0 ? TSound::ZidavVanish : TSound::ZidavMix);
  const double t = frame_.TimeBonus;
  frame_.AddScore(RoundHalfEven(u * ((1.0 + t) * u / 67.0 + 1.0)));
  Slide(col, row, dx, dy, r);
  frame_.BonusClock = 1;
  board_[tcol][trow] = r;
  board_[col][row] = 0;
  DrawCell(col, row);
  DrawCell(tcol, trow);
}

int Zidav::CountMoves() const {
  static constexpr std::array<QPoint, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  int moves = 0;
  ForEachCell([&](int col, int row) {
    const int a = board_[col][row];
    if (a == 0) return;
    for (const QPoint& d : kSteps) {
      const int tcol = col + d.x();
      const int trow = row + d.y();
      if (Inside(tcol, trow) && MoveClass[a][board_[tcol][trow]] > 0) ++moves;
    }
  });
  return moves;
}

int Zidav::CountPlates() const {
  int plates = 0;
  ForEachCell([&](int col, int row) { plates += board_[col][row] != 0 ? 1 : 0; });
  return plates;
}

void Zidav::SaveUndo() { undoBoard_ = board_; }

void Zidav::RestoreUndo() {
  board_ = undoBoard_;
  ForEachCell([&](int col, int row) { DrawCell(col, row); });
}

QPoint Zidav::CellPos(int col, int row) const { return origin_ + QPoint(kCell * col, kCell * row); }

QRect Zidav::CellRect(int col, int row) const { return {CellPos(col, row), QSize(kCell, kCell)}; }

// The part of plate `colour` lying at `at` that falls within clip; colour 0
// shows the background there instead.
void Zidav::DrawPlate(TSurface& target, int colour, QPoint at, const QRect& clip) const {
  const QRect part = clip & QRect(at, QSize(kCell, kCell));
  if (part.isEmpty()) return;
  QPoint from = part.topLeft();
  if (colour != 0) from += QPoint(kPlateX, kCell * (colour - 1)) - at;
  target.CopyRect(part.x(), part.y(), frame_.BoardSheet, from.x(), from.y(), part.width(),
                  part.height());
}

void Zidav::DrawCell(int col, int row) {
  const QPoint at = CellPos(col, row);
  DrawPlate(frame_.Canvas, board_[col][row], at, CellRect(col, row));
}

void Zidav::Paint() {
  frame_.Canvas.CopyRect(0, 0, frame_.BoardSheet, 0, 0, kBoardWidth, kBoardHeight);
  ForEachCell([&](int col, int row) { DrawCell(col, row); });
}

// One slide serves all four directions. The plate travels 3 pixels a frame:
// the part of its own cell it has left shows the background, the part of the
// target it covers shows the result's pixels where the moving plate's would be
// (the background when both vanish), and the rest of the target stays. Each
// frame is composed off-screen and reaches the canvas in one copy.
void Zidav::Slide(int col, int row, int dx, int dy, int result) {
  const QRect source = CellRect(col, row);
  const QRect target = CellRect(col + dx, row + dy);
  const QRect both = source | target;
  const int b = board_[col + dx][row + dy];
  TSurface& back = frame_.BackBuffer;
  for (int k = 1; k <= kSlideFrames; ++k) {
    const QPoint at = source.topLeft() + QPoint(dx, dy) * (kSlideStep * k);
    DrawPlate(back, 0, source.topLeft(), source);
    DrawPlate(back, board_[col][row], at, source);
    DrawPlate(back, b, target.topLeft(), target);
    DrawPlate(back, result, at, target);
    frame_.Canvas.CopyRect(both.x(), both.y(), back, both.x(), both.y(), both.width(),
                           both.height());
    frame_.BusyDelay(kSlideWait);
  }
}

// The plate leans one pixel towards the push, the edge of the board included,
// then settles back.
void Zidav::ShowRefusedMove(int col, int row, int dx, int dy) {
  frame_.PlayWave(TSound::ZidavRefused);
  const QRect cell = CellRect(col, row);
  TSurface& back = frame_.BackBuffer;
  DrawPlate(back, 0, cell.topLeft(), cell);
  DrawPlate(back, board_[col][row], cell.topLeft() + QPoint(dx, dy), cell);
  frame_.Canvas.CopyRect(cell.x(), cell.y(), back, cell.x(), cell.y(), kCell, kCell);
  frame_.BusyDelay(kNudgeWait);
  DrawCell(col, row);
}

}  // namespace qdro
