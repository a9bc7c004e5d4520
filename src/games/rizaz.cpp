#include "games/rizaz.h"

#include <algorithm>
#include <cmath>

#include "shell/frame.h"

namespace qdro {

namespace {

constexpr int kCell = 32;
constexpr int kY0 = 23;
constexpr int kWellCentre = 218;
constexpr int kSwaps = 1000;
constexpr int kSprites = 9;
// The empty well in the sheet is the background shifted by this much.
constexpr int kWellDx = 482;
constexpr int kWellDy = -17;
constexpr int kSpriteX = 500;
constexpr int kTileX = 788;
constexpr int kTileY = 300;
constexpr int kIndicatorX = 451;
constexpr int kIndicatorY = 16;
constexpr int kFallStrip = 320;
constexpr int kPenaltyPerBrick = 7;
constexpr int kMinSize = 1;
constexpr int kMaxSize = 4;
constexpr int kMinColours = 2;
constexpr int kMaxColours = 5;

// Steps a setting one up (left button) or down (right button) within lo..hi,
// wrapping at either end; any other button keeps it.
int Cycle(int value, int button, int lo, int hi) {
  const int span = hi - lo + 1;
  const int step = button == 0 ? 1 : button == 1 ? -1 : 0;
  return lo + ((value - lo + step) % span + span) % span;
}

}  // namespace

Rizaz::Rizaz(TFrame& frame) : frame_(frame) {}

// The settings are clamped when loaded; clamping again keeps a stray value from
// ever reaching past the board's twelve columns or the nine sprites.
int Rizaz::Size() const {
  return std::clamp(frame_.Settings.gmode, kMinSize, kMaxSize);
}

int Rizaz::Colours() const {
  return std::clamp(frame_.Settings.gcmode, kMinColours, kMaxColours);
}

int Rizaz::CellX(int a) const {
  return x0_ + kCell * (a - 1);
}

int Rizaz::CellY(int b) {
  return kY0 + kCell * (b - 1);
}

int Rizaz::SpriteX(int v) const {
  return kSpriteX + kCell * (perm_[v] - 1);
}

void Rizaz::Reinit() {
  Deal();
}

void Rizaz::NewBoard() {
  Deal();
  frame_.BonusClock = 0;
  frame_.Score() = 0;
  Paint();
}

void Rizaz::ChangeSize(int button) {
  frame_.Settings.gmode = Cycle(Size(), button, kMinSize, kMaxSize);
  NewBoard();
}

void Rizaz::ChangeColours(int button) {
  frame_.Settings.gcmode = Cycle(Colours(), button, kMinColours, kMaxColours);
  NewBoard();
}

// The seed is stored before the first draw so that dealing from it again
// repeats the board; the order of the draws is what makes that work.
void Rizaz::Deal() {
  columns_ = 2 * Size() + 4;
  x0_ = kWellCentre - 16 * columns_;
  frame_.ModeSeed[frame_.CurrentMode] = frame_.RandomState;
  for (int i = 1; i <= kSprites; ++i) perm_[i] = i;
  for (int k = 0; k < kSwaps; ++k) {
    const int i = static_cast<int>(frame_.RandomBelow(kSprites)) + 1;
    const int j = static_cast<int>(frame_.RandomBelow(kSprites)) + 1;
    std::swap(perm_[i], perm_[j]);
  }
  const uint32_t colours = static_cast<uint32_t>(Colours());
  ForEachCell([&](int a, int b) {
    SetCell(a, b, static_cast<int>(frame_.RandomBelow(colours)) + 1);
    mark_[Index(a, b)] = 0;
  });
  undoable_ = false;
}

void Rizaz::Click(int x, int y) {
  uint8_t& state = frame_.State();
  if (state == msSolved || state == msNoMoves) return;
  if (x < x0_ || y < kY0) return;
  const int a = (x - x0_) / kCell + 1;
  const int b = (y - kY0) / kCell + 1;
  if (a > columns_ || b > kRows) return;
  if (state == msFresh) state = msPlaying;
  if (Cell(a, b) != 0) {
    const int n = GroupSize(a, b);
    if (n > 1) {
      undoBoard_ = board_;
      undoScore_ = frame_.Score();
      undoable_ = true;
      RemoveGroup(n);
      DrawCells();
    }
  }
  EndTest();
}

int Rizaz::GroupSize(int a0, int b0) {
  ForEachCell([&](int a, int b) { mark_[Index(a, b)] = 0; });
  int count = 0;
  Visit(a0, b0, board_[Index(a0, b0)], count);
  return count;
}

// Recursion is at most as deep as the well has cells.
void Rizaz::Visit(int a, int b, uint8_t colour, int& count) {
  if (a < 1 || a > columns_ || b < 1 || b > kRows) return;
  const int i = Index(a, b);
  if (mark_[i] == 1 || board_[i] != colour) return;
  ++count;
  mark_[i] = 1;
  Visit(a + 1, b, colour, count);
  Visit(a - 1, b, colour, count);
  Visit(a, b + 1, colour, count);
  Visit(a, b - 1, colour, count);
}

void Rizaz::RemoveGroup(int n) {
  frame_.PlayWave(5);
  ForEachCell([&](int a, int b) {
    if (mark_[Index(a, b)] == 0) return;
    DrawColourTile(CellX(a), CellY(b));
    SetCell(a, b, 0);
  });
  frame_.BusyDelay(200);
  DrawMarked();
  const double t = frame_.TimeBonus;
  const int k = Colours();
  frame_.AddScore(RoundHalfEven((n / 17.0 + 1.0) * n * (1.0 + t)) * k);
  frame_.PlayWave(6);
  frame_.BusyDelay(100);
  DropBricks();
  CloseColumns();
  frame_.BonusClock = 1;
}

// Each brick falls all the way before the next one higher up starts.
void Rizaz::DropBricks() {
  for (int a = 1; a <= columns_; ++a) {
    for (int b = kRows; b >= 2; --b) {
      if (Cell(a, b) != 0) continue;
      int h = b - 1;
      while (h >= 1 && Cell(a, h) == 0) --h;
      if (h >= 1) DropBrick(a, h, b);
    }
  }
}

void Rizaz::DropBrick(int a, int from, int to) {
  for (int j = from; j < to; ++j) {
    ShowFallStep(a, j);
    SetCell(a, j + 1, Cell(a, j));
    SetCell(a, j, 0);
  }
}

void Rizaz::CloseColumns() {
  int i = 1;
  for (;;) {
    if (!ColumnEmpty(i)) {
      ++i;
    } else {
      frame_.PlayWave(7);
      std::copy(board_.begin() + Index(i + 1, 1), board_.begin() + Index(columns_ + 1, 1),
                board_.begin() + Index(i, 1));
      std::fill(board_.begin() + Index(columns_, 1), board_.begin() + Index(columns_ + 1, 1), 0);
    }
    if (i == columns_) return;
    bool restEmpty = true;
    for (int j = i + 1; j <= columns_; ++j) restEmpty = restEmpty && ColumnEmpty(j);
    if (restEmpty) return;
  }
}

bool Rizaz::NoGroupLeft() {
  for (int a = 1; a <= columns_; ++a) {
    for (int b = kRows; b >= 1; --b) {
      if (Cell(a, b) != 0 && GroupSize(a, b) > 1) return false;
    }
  }
  return true;
}

int Rizaz::CountBricks() const {
  int count = 0;
  ForEachCell([&](int a, int b) { count += Cell(a, b) != 0 ? 1 : 0; });
  return count;
}

void Rizaz::EndTest() {
  if (!NoGroupLeft()) return;
  const int left = CountBricks();
  frame_.TimeBonus = 0.0f;
  frame_.TimeBarPaint();
  if (left == 0) {
    frame_.AddScore(RoundHalfEven(std::sqrt(555.0 * Colours())));
    frame_.FinishDone();
  } else {
    frame_.AddScore(-kPenaltyPerBrick * left);
    frame_.FinishNoMove();
  }
}

void Rizaz::Undo() {
  if (frame_.State() != msPlaying || !undoable_) return;
  board_ = undoBoard_;
  frame_.Score() = undoScore_;
  DrawCells();
}

void Rizaz::Paint() {
  frame_.Canvas.CopyRect(0, 0, frame_.BoardSheet, 0, 0, kBoardWidth, kBoardHeight);
  DrawColourTile(kIndicatorX, kIndicatorY);
  frame_.Canvas.Rectangle(x0_ - 2, kY0 - 2, x0_ + kCell * columns_ + 2, kY0 + 290, Qt::black, 3);
  DrawCells();
}

void Rizaz::DrawCell(int a, int b) {
  const int x = CellX(a);
  const int y = CellY(b);
  const int v = Cell(a, b);
  if (v == 0) {
    frame_.Canvas.CopyRect(x, y, frame_.BoardSheet, x + kWellDx, y + kWellDy, kCell, kCell);
  } else {
    frame_.Canvas.CopyRect(x, y, frame_.BoardSheet, SpriteX(v), kTileY, kCell, kCell);
  }
}

void Rizaz::DrawCells() {
  ForEachCell([&](int a, int b) { DrawCell(a, b); });
}

void Rizaz::DrawMarked() {
  ForEachCell([&](int a, int b) {
    if (mark_[Index(a, b)] != 0) DrawCell(a, b);
  });
}

// The colour-count tile: the indicator beside the well and the removal flash.
void Rizaz::DrawColourTile(int x, int y) {
  const int tileX = kTileX + kCell * (Colours() - 2);
  frame_.Canvas.CopyRect(x, y, frame_.BoardSheet, tileX, kTileY, kCell, kCell);
}

// Two frames per row, composed off-screen so that the cell the brick leaves and
// the one it enters change together.
void Rizaz::ShowFallStep(int a, int j) {
  const int v = Cell(a, j);
  if (v == 0) return;
  const int x = CellX(a);
  const int y = CellY(j);
  TSurface& back = frame_.BackBuffer;
  for (int i = 1; i <= 2; ++i) {
    back.CopyRect(0, 0, frame_.BoardSheet, x + kWellDx, y + kWellDy, kCell, kFallStrip);
    back.CopyRect(0, 16 * i, frame_.BoardSheet, SpriteX(v), kTileY, kCell, kCell);
    frame_.Canvas.CopyRect(x, y, back, 0, 0, kCell, 2 * kCell);
    frame_.BusyDelay(1);
  }
}

}  // namespace qdro
