#include "games/ruvuv.h"

#include <algorithm>
#include <cstdlib>

#include "shell/frame.h"

namespace qdro {

using namespace ruvuv_sheet;

namespace {

constexpr int32_t kOwnKindPenalty = 10;
constexpr int32_t kIdenticalPenalty = 7;
constexpr double kDissolvePoints = 20.0;
constexpr uint32_t kFlashMs = 100;

bool Counterparts(int a, int b) { return a != b && (a - 1) / 2 == (b - 1) / 2; }

}  // namespace

Ruvuv::Ruvuv(TFrame& frame) : TGame(frame, gmRuvuv) {}

// The first deal of a run also draws the selected kind, before the seed is
// stored: dealing the seed again keeps whatever kind the player chose since.
void Ruvuv::BeforeSeed() { selected_ = static_cast<int>(frame_.RandomBelow(kKinds)) + 1; }

void Ruvuv::Deal() {
  size_ = SizeSetting();
  do {
    ForEachCell([&](int col, int row) {
      board_[col][row] = static_cast<int32_t>(frame_.RandomBelow(kKinds)) + 1;
    });
    CountMoves();
  } while (moves_ <= 0);
  active_ = size_ * size_;
  dormant_ = 0;
}

void Ruvuv::Recount() {
  active_ = 0;
  dormant_ = 0;
  ForEachCell([&](int col, int row) {
    active_ += board_[col][row] > 0 ? 1 : 0;
    dormant_ += board_[col][row] < 0 ? 1 : 0;
  });
  CountMoves();
}

// A neighbour of kind k blocks the pair (cell, k) whether it is active or
// dormant, as the move itself refuses it; counting only active ones left
// boards with nothing but refusals that never ended.
void Ruvuv::CountMoves() {
  moves_ = 0;
  ForEachCell([&](int col, int row) {
    const int v = board_[col][row];
    if (v <= 0) return;
    for (int k = 1; k <= kKinds; ++k) {
      if (k == v) continue;
      bool blocked = false;
      ForEachNeighbour(col, row,
                       [&](int c, int r) { blocked = blocked || std::abs(board_[c][r]) == k; });
      moves_ += blocked ? 0 : 1;
    }
  });
}

void Ruvuv::Click(int x, int y) {
  if (x >= kPaletteEdge) {
    PalettePress(x, y);
    return;
  }
  if (Finished()) return;
  const int left = BoardLeft(size_);
  const int top = BoardTop(size_);
  if (x < left || y < top) return;
  const int col = (x - left) / kPitch;
  const int row = (y - top) / kPitch;
  if (col > size_ - 1 || row > size_ - 1) return;
  BoardClick(col, row);
}

// Button areas exclude their edge pixels, so a press between two buttons or on
// a button's border chooses nothing.
void Ruvuv::PalettePress(int x, int y) {
  for (int kind = 1; kind <= kKinds; ++kind) {
    const int left = kPaletteEdge + kPaletteDx * PaletteColumn(kind);
    const int top = kPaletteY + kPaletteDy * PaletteRow(kind);
    if (x > left && x < left + kHitSpan && y > top && y < top + kHitSpan) {
      SelectKind(kind);
      return;
    }
  }
}

void Ruvuv::SelectKind(int kind) {
  if (kind == selected_) return;
  const int old = selected_;
  selected_ = kind;
  DrawPaletteButton(old);
  frame_.PlayWave(TSound::RuvuvSelect);
  DrawPaletteButton(kind);
}

void Ruvuv::BoardClick(int col, int row) {
  ApplyCounterpart(col, row);
  frame_.scoreboxPaint();
  if (active_ + dormant_ == 0) {
    EndBoard(true, 0);
    return;
  }
  if (moves_ == 0) {
    EndBoard(false, 0);
    return;
  }
  MarkPlaying();
}

void Ruvuv::ApplyCounterpart(int col, int row) {
  const int v = board_[col][row];
  const int k = selected_;
  if (v <= 0) {
    frame_.PlayWave(TSound::RuvuvNothing);
    return;
  }
  if (v == k) {
    frame_.PlayWave(TSound::RuvuvHit);
    FlashCell(col, row);
    Refuse(kOwnKindPenalty);
    return;
  }
  int identical = 0;
  int freeCount = 0;
  ForEachNeighbour(col, row, [&](int c, int r) {
    if (std::abs(board_[c][r]) == k) {
      frame_.PlayWave(TSound::RuvuvHit);
      FlashCell(c, r);
      ++identical;
    } else {
      ++freeCount;
    }
  });
  if (identical > 0) {
    Refuse(kIdenticalPenalty * identical);
    return;
  }
  TakeUndoCopy();
  Transform(col, row, freeCount);
  frame_.BonusClock = 1;
  DrawCell(col, row, false);
  Recount();
  if (active_ == 0 && dormant_ > 0) WakeUp();
}

// A refused click keeps the board; the undo copy takes it with the reduced
// score, so that an Undo right after it changes nothing rather than bringing
// back an earlier board with points that were earned after it.
void Ruvuv::Refuse(int32_t penalty) {
  frame_.AddScore(-penalty);
  TakeUndoCopy();
}

void Ruvuv::Transform(int col, int row, int freeCount) {
  const int v = board_[col][row];
  const int k = selected_;
  if (Counterparts(v, k)) {
    frame_.PlayWave(TSound::RuvuvDissolve);
    const double points = kDissolvePoints * static_cast<double>(frame_.TimeBonus);
    frame_.AddScore(std::max(1, RoundHalfEven(points)));
    board_[col][row] = 0;
  } else {
    frame_.PlayWave(TSound::RuvuvDormant);
    board_[col][row] = -k;
    FlashCell(col, row);
    frame_.AddScore(-freeCount);
  }
}

void Ruvuv::WakeUp() {
  ForEachCell([&](int col, int row) {
    if (board_[col][row] >= 0) return;
    board_[col][row] = -board_[col][row];
    frame_.PlayWave(TSound::RuvuvWake);
    FlashCell(col, row);
  });
  CountMoves();
  active_ = dormant_;
  dormant_ = 0;
}

void Ruvuv::SaveUndo() { undoBoard_ = board_; }

void Ruvuv::RestoreUndo() {
  board_ = undoBoard_;
  DrawCells();
}

void Ruvuv::Paint() {
  const int n = size_;
  const int left = BoardLeft(n);
  const int top = BoardTop(n);
  const int edge = kPitch * n;
  const int inset = BoardPictureInset(n);
  TSurface& canvas = frame_.Canvas;
  const TSurface& sheet = frame_.BoardSheet;
  canvas.CopyRect(0, 0, sheet, 0, 0, kBoardWidth, kBoardHeight);
  canvas.CopyRect(left, top, sheet, kBoardPictureX + inset, kBoardPictureY + inset, edge, edge);
  canvas.CopyRect(left - kFrame, top, sheet, FrameLeftX(n), kBoardPictureY, kFrame, edge);
  canvas.CopyRect(left + edge, top, sheet, FrameRightX(n), kBoardPictureY, kFrame, edge);
  canvas.CopyRect(left - kFrame, top - kFrame, sheet, kFrameX, FrameTopY(n), FrameLength(n),
                  kFrame);
  canvas.CopyRect(left - kFrame, top + edge, sheet, kFrameX, FrameBottomY(n), FrameLength(n),
                  kFrame);
  DrawCells();
  for (int kind = 1; kind <= kKinds; ++kind) DrawPaletteButton(kind);
  frame_.scoreboxPaint();
}

// Composed in the back buffer's corner: the cell's piece of the board picture,
// the object cut in with its mask, the dormant hatch over it. The highlighted
// look inverts the whole cell.
void Ruvuv::DrawCell(int col, int row, bool highlighted) {
  const int v = board_[col][row];
  const int k = std::abs(v);
  const int inset = BoardPictureInset(size_);
  const TSurface& sheet = frame_.BoardSheet;
  TSurface& scratch = frame_.BackBuffer;
  scratch.CopyRect(0, 0, sheet, kBoardPictureX + inset + kPitch * col + 1,
                   kBoardPictureY + inset + kPitch * row + 1, kObject, kObject);
  if (v != 0) {
    scratch.CopyRect(0, 0, sheet, kMaskX, ObjectY(k), kObject, kObject, TRop::And);
    scratch.CopyRect(0, 0, sheet, kImageX, ObjectY(k), kObject, kObject,
                     highlighted ? TRop::NotOr : TRop::Or);
  }
  if (v < 0) scratch.CopyRect(0, 0, sheet, kMaskX, kDormantY, kObject, kObject, TRop::And);
  frame_.Canvas.CopyRect(BoardLeft(size_) + kPitch * col + 1, BoardTop(size_) + kPitch * row + 1,
                         scratch, 0, 0, kObject, kObject);
}

void Ruvuv::DrawCells() {
  ForEachCell([&](int col, int row) { DrawCell(col, row, false); });
}

void Ruvuv::FlashCell(int col, int row) {
  DrawCell(col, row, true);
  frame_.BusyDelay(kFlashMs);
  DrawCell(col, row, false);
}

void Ruvuv::DrawPaletteButton(int kind) {
  frame_.Canvas.CopyRect(ButtonX(kind), ButtonY(kind), frame_.BoardSheet, ButtonSheetX(kind),
                         ButtonSheetY(kind, kind == selected_), kButton, kButton);
}

}  // namespace qdro
