#include "games/devazo.h"

#include <cstdlib>

#include "shell/frame.h"

namespace qdro {

using namespace devazo_sheet;

namespace {

struct TKeyDirection {
  uint16_t Key;
  int Dx;
  int Dy;
};

// Arrow keys and the keypad's 4, 8, 6, 2 as virtual-key codes.
constexpr TKeyDirection kKeys[] = {
    {37, -1, 0}, {100, -1, 0},  // left, keypad 4
    {38, 0, -1}, {104, 0, -1},  // up, keypad 8
    {39, 1, 0},  {102, 1, 0},   // right, keypad 6
    {40, 0, 1},  {98, 0, 1},    // down, keypad 2
};

// The order CountMoves asks the directions in.
constexpr int kDirections[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};

}  // namespace

Devazo::Devazo(TFrame& frame) : TGame(frame, gmDevazo) {
  // A timer tick before the first deal then draws on the middle size's field.
  SetGeometry(2);
}

void Devazo::SetGeometry(int s) {
  columns_ = 2 * s + 5;
  rows_ = 2 * s + 3;
  x0_ = kFieldCentre - kCell * columns_ / 2;
  y0_ = (kBoardHeight - kCell * rows_) / 2;
}

// The top count comes up rarely: a first draw of it is drawn again once.
void Devazo::Deal() {
  const int s = SizeSetting();
  SetGeometry(s);
  const uint32_t p = static_cast<uint32_t>(s + 2);
  for (int a = 0; a < columns_; ++a) {
    for (int b = 0; b < rows_; ++b) {
      uint32_t v = frame_.RandomBelow(p) + 1;
      if (v >= p) v = frame_.RandomBelow(p) + 1;
      SetCell(a, b, static_cast<int>(v));
    }
  }
  pc_ = static_cast<int>(frame_.RandomBelow(static_cast<uint32_t>(columns_)));
  pr_ = static_cast<int>(frame_.RandomBelow(static_cast<uint32_t>(rows_)));
  SetCell(pc_, pr_, static_cast<int>(frame_.RandomBelow(p)) + 1);
  frame_.TimeBarPaint();
  frame_.scoreboxPaint();
  moving_ = false;
}

bool Devazo::CanMove(int dx, int dy) const {
  const int a = pc_ + dx;
  const int b = pr_ + dy;
  if (!OnField(a, b)) return false;
  // An emptied neighbour closes the direction. A count of 0 never occurs on
  // the field, and would be a roll without end.
  const int f = Cell(a, b);
  if (f <= 0) return false;
  return OnField(pc_ + f * dx, pr_ + f * dy);
}

int Devazo::CountMoves() const {
  int count = 0;
  for (const auto& d : kDirections) count += CanMove(d[0], d[1]) ? 1 : 0;
  return count;
}

void Devazo::StartMove(int dx, int dy) {
  if (!CanMove(dx, dy)) {
    frame_.PlayWave(TSound::DevazoRefused);
    return;
  }
  TakeUndoCopy();
  const int f = Cell(pc_ + dx, pr_ + dy);
  dx_ = dx;
  dy_ = dy;
  tc_ = pc_ + f * dx;
  tr_ = pr_ + f * dy;
  o_ = 0;
  moving_ = true;
}

void Devazo::FinishStep() {
  pc_ += dx_;
  pr_ += dy_;
  const int v = Cell(pc_, pr_);
  if (v > 0) frame_.PlayWave(TSound::DevazoPills);
  if (v < 0) frame_.PlayWave(TSound::DevazoEmptied);
  frame_.AddScore(kPointsPerPill * v);
  SetCell(pc_, pr_, -v);
  o_ = 0;
  DrawDevazoAtRest();
  if (pc_ == tc_ && pr_ == tr_) moving_ = false;
  if (!moving_ && CountMoves() == 0) frame_.FinishNoMove();
}

void Devazo::SaveUndo() {
  undoField_ = field_;
  undoPc_ = pc_;
  undoPr_ = pr_;
}

// The DEVAZO itself comes back with the next tick.
void Devazo::RestoreUndo() {
  moving_ = false;
  field_ = undoField_;
  pc_ = undoPc_;
  pr_ = undoPr_;
  DrawCells();
}

void Devazo::KeyDown(uint16_t key) {
  if (moving_) return;
  MarkPlaying();
  for (const TKeyDirection& k : kKeys) {
    if (k.Key == key) return StartMove(k.Dx, k.Dy);
  }
}

// Only the direction of the pressed cell counts; the neighbour sets the distance.
void Devazo::Click(int x, int y) {
  if (moving_) return;
  MarkPlaying();
  if (x < x0_ || y < y0_) return;
  const int a = (x - x0_) / kCell;
  const int b = (y - y0_) / kCell;
  if (a > columns_ - 1 || b > rows_ - 1) return;
  if (a == pc_ && b == pr_) return;
  if (a == pc_) {
    StartMove(0, b > pr_ ? 1 : -1);
  } else if (b == pr_) {
    StartMove(a > pc_ ? 1 : -1, 0);
  }
}

void Devazo::Tick() {
  g_ = (g_ + 1) % kFrames;
  if (g_ == 0) frame_.PlayWave(TSound::DevazoBeat);
  if (!moving_) {
    DrawDevazoAtRest();
    return;
  }
  o_ += kStepPixels;
  DrawDevazoMoving();
  if (o_ >= kCell) FinishStep();
}

// The DEVAZO is left to the next tick, at most 50 ms away.
void Devazo::Paint() {
  frame_.Canvas.CopyRect(0, 0, frame_.BoardSheet, 0, 0, kBoardWidth, kBoardHeight);
  DrawCells();
  frame_.TimeBonus = 0.0f;
  frame_.TimeBarPaint();
}

void Devazo::DrawCell(int a, int b) {
  frame_.Canvas.CopyRect(CellX(a), CellY(b), frame_.BoardSheet, TileX(Cell(a, b)), kTileRowY, kCell,
                         kCell);
}

void Devazo::DrawCells() {
  for (int a = 0; a < columns_; ++a) {
    for (int b = 0; b < rows_; ++b) DrawCell(a, b);
  }
}

void Devazo::ComposeTile(int x, int y, int a, int b) {
  frame_.BackBuffer.CopyRect(x, y, frame_.BoardSheet, TileX(Cell(a, b)), kTileRowY, kCell, kCell);
}

void Devazo::ComposeDevazo(int x, int y) {
  TSurface& back = frame_.BackBuffer;
  back.CopyRect(x, y, frame_.BoardSheet, kCell * g_, kMaskRowY, kCell, kCell, TRop::And);
  back.CopyRect(x, y, frame_.BoardSheet, kCell * g_, kPictureRowY, kCell, kCell, TRop::Or);
}

// Composed off-screen and shown in one copy, so the DEVAZO never flickers.
void Devazo::DrawDevazoAtRest() {
  ComposeTile(kCell, kCell, pc_, pr_);
  ComposeDevazo(kCell, kCell);
  frame_.Canvas.CopyRect(CellX(pc_), CellY(pr_), frame_.BackBuffer, kCell, kCell, kCell, kCell);
}

// The cell it leaves and the cell it enters go to the screen together.
void Devazo::DrawDevazoMoving() {
  ComposeTile(kCell, kCell, pc_, pr_);
  ComposeTile(kCell + kCell * dx_, kCell + kCell * dy_, pc_ + dx_, pr_ + dy_);
  ComposeDevazo(kCell + o_ * dx_, kCell + o_ * dy_);
  const int f = dx_ < 0 ? -kCell : 0;
  const int g = dy_ < 0 ? -kCell : 0;
  frame_.Canvas.CopyRect(CellX(pc_) + f, CellY(pr_) + g, frame_.BackBuffer, kCell + f, kCell + g,
                         kCell + kCell * std::abs(dx_), kCell + kCell * std::abs(dy_));
}

}  // namespace qdro
