/*
 * Plays a well of coloured bricks with 1-based columns and rows, where row kRows is the bottom. A
 * click on a brick whose same-coloured, edge-connected group holds at least two removes the group
 * and scores it. The bricks above then fall and emptied columns close up. GroupSize fills mark_
 * with the group, and RemoveGroup, DrawMarked and the flash read those marks, so no GroupSize call
 * may come between the count and the removal. Colour values map to sprites through perm_, which is
 * shuffled at each deal.
 */
#include "games/rizaz.h"

#include <algorithm>
#include <cmath>

#include "shell/frame.h"

namespace qdro {

using namespace rizaz_sheet;

namespace {

// Random swaps that shuffle perm_ at each deal; i may equal j.
constexpr int kSwaps = 1000;
constexpr int kSprites = 9;
// Height in pixels of the background strip ShowFallStep copies; only its top two cells reach the
// screen.
constexpr int kFallStrip = 320;
// Points taken for each brick left when a board ends without a clear.
constexpr int kPenaltyPerBrick = 7;

}  // namespace

Rizaz::Rizaz(TFrame& frame) : TGame(frame, gmZeru) {}

int Rizaz::CellX(int a) const { return x0_ + kCell * (a - 1); }

int Rizaz::CellY(int b) { return kWellTop + kCell * (b - 1); }

int Rizaz::SpriteX(int v) const { return kSpriteX + kCell * (perm_[v] - 1); }

void Rizaz::Deal() {
  // Size setting 2 gives 8 columns. x0_ centres them on kWellCentre, with kCell / 2 divided before
  // the multiply.
  columns_ = 2 * SizeSetting() + 4;
  x0_ = kWellCentre - kCell / 2 * columns_;
  // Starts from the identity on 1..9, so the sprite each colour gets depends only on the swaps
  // below.
  for (int i = 1; i <= kSprites; ++i) perm_[i] = i;
  for (int k = 0; k < kSwaps; ++k) {
    const int i = static_cast<int>(frame_.RandomBelow(kSprites)) + 1;
    const int j = static_cast<int>(frame_.RandomBelow(kSprites)) + 1;
    std::swap(perm_[i], perm_[j]);
  }
  // Colours run from 1 to ColourSetting(), and 0 stays the empty cell.
  const uint32_t colours = static_cast<uint32_t>(ColourSetting());
  ForEachCell([&](int a, int b) {
    SetCell(a, b, static_cast<int>(frame_.RandomBelow(colours)) + 1);
    mark_[Index(a, b)] = 0;
  });
}

void Rizaz::Click(int x, int y) {
  if (Finished()) return;
  // Clicks left of or above the well, or past its last column or row, are ignored without
  // MarkPlaying.
  if (x < x0_ || y < kWellTop) return;
  const int a = (x - x0_) / kCell + 1;
  const int b = (y - kWellTop) / kCell + 1;
  if (a > columns_ || b > kRows) return;
  MarkPlaying();
  // Empty cells and lone bricks change nothing, yet EndTest still runs.
  if (Cell(a, b) != 0) {
    const int n = GroupSize(a, b);
    if (n > 1) {
      TakeUndoCopy();
      RemoveGroup(n);
      // Redraws the whole well, because falls and column shifts moved bricks the marks do not
      // cover.
      DrawCells();
    }
  }
  EndTest();
}

int Rizaz::GroupSize(int a0, int b0) {
  // Clears every mark first, so afterwards mark_ holds exactly this group.
  ForEachCell([&](int a, int b) { mark_[Index(a, b)] = 0; });
  int count = 0;
  // Uses the start cell's colour. On an empty cell this would count the connected empty cells, so
  // callers test Cell != 0 first.
  Visit(a0, b0, board_[Index(a0, b0)], count);
  return count;
}

// Recursion is at most as deep as the well has cells.
void Rizaz::Visit(int a, int b, uint8_t colour, int& count) {
  if (a < 1 || a > columns_ || b < 1 || b > kRows) return;
  const int i = Index(a, b);
  // The mark keeps a cell from being counted twice where paths meet.
  if (mark_[i] == 1 || board_[i] != colour) return;
  ++count;
  mark_[i] = 1;
  Visit(a + 1, b, colour, count);
  Visit(a - 1, b, colour, count);
  Visit(a, b + 1, colour, count);
  Visit(a, b - 1, colour, count);
}

void Rizaz::RemoveGroup(int n) {
  frame_.PlayWave(TSound::ZeruGroup);
  // Flashes each marked cell with the colour-count tile and empties it. The 200 ms pause lets the
  // flash be seen before DrawMarked paints the cells empty.
  ForEachCell([&](int a, int b) {
    if (mark_[Index(a, b)] == 0) return;
    DrawColourTile(CellX(a), CellY(b));
    SetCell(a, b, 0);
  });
  frame_.BusyDelay(200);
  DrawMarked();
  const double t = frame_.TimeBonus;
  const int k = ColourSetting();
  // Grows faster than the group. For example, n = 17 with no time bonus gives (1 + 1) * 17 = 34,
  // and colour setting 3 makes that 102.
  frame_.AddScore(RoundHalfEven((n / 17.0 + 1.0) * n * (1.0 + t)) * k);
  frame_.PlayWave(TSound::ZeruPoints);
  frame_.BusyDelay(100);
  DropBricks();
  CloseColumns();
  frame_.BonusClock = 1;
}

// Each brick falls all the way before the next one higher up starts.
void Rizaz::DropBricks() {
  for (int a = 1; a <= columns_; ++a) {
    // Walks up from the bottom, and each empty cell takes the nearest brick above it. A stack of
    // three over a gap of two moves each brick down two rows, lowest first.
    for (int b = kRows; b >= 2; --b) {
      if (Cell(a, b) != 0) continue;
      int h = b - 1;
      while (h >= 1 && Cell(a, h) == 0) --h;
      // h of 0 means no brick lies above the gap.
      if (h >= 1) DropBrick(a, h, b);
    }
  }
}

void Rizaz::DropBrick(int a, int from, int to) {
  // Each step is drawn before the board changes, so ShowFallStep still finds the brick in row j.
  for (int j = from; j < to; ++j) {
    ShowFallStep(a, j);
    SetCell(a, j + 1, Cell(a, j));
    SetCell(a, j, 0);
  }
}

void Rizaz::CloseColumns() {
  int i = 1;
  for (;;) {
    // i is not advanced after a shift, so the column that slid into i is tested in its turn.
    if (!ColumnEmpty(i)) {
      ++i;
    } else {
      frame_.PlayWave(TSound::ZeruColumn);
      // Moves columns i+1 through the last as one block, from Index(i + 1, 1) to Index(columns_ +
      // 1, 1), one column left; the last column is then cleared.
      std::copy(board_.begin() + Index(i + 1, 1), board_.begin() + Index(columns_ + 1, 1),
                board_.begin() + Index(i, 1));
      std::fill(board_.begin() + Index(columns_, 1), board_.begin() + Index(columns_ + 1, 1), 0);
    }
    // Stops at the last column, or once every column right of i is empty, so trailing empty
    // columns are never shifted.
    if (i == columns_) return;
    bool restEmpty = true;
    for (int j = i + 1; j <= columns_; ++j) restEmpty = restEmpty && ColumnEmpty(j);
    if (restEmpty) return;
  }
}

bool Rizaz::NoGroupLeft() {
  for (int a = 1; a <= columns_; ++a) {
    for (int b = kRows; b >= 1; --b) {
      // Each GroupSize call overwrites mark_, which RemoveGroup has finished with by the time
      // EndTest runs.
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
  if (left == 0) {
    // A cleared well earns the rounded root of 555 * k. Colour setting 4 gives sqrt(2220), about
    // 47.1, so 47.
    EndBoard(true, RoundHalfEven(std::sqrt(555.0 * ColourSetting())));
  } else {
    // Five bricks left, for example, cost 35 points.
    EndBoard(false, -kPenaltyPerBrick * left);
  }
}

// Only board_ is kept, because perm_ changes only when a board is dealt.
void Rizaz::SaveUndo() { undoBoard_ = board_; }

void Rizaz::RestoreUndo() {
  board_ = undoBoard_;
  DrawCells();
}

void Rizaz::Paint() {
  frame_.Canvas.CopyRect(0, 0, frame_.BoardSheet, 0, 0, kBoardWidth, kBoardHeight);
  DrawColourTile(kIndicatorX, kIndicatorY);
  // A black frame 3 pixels wide around the well, 2 pixels outside its cells.
  frame_.Canvas.Rectangle(x0_ - 2, kWellTop - 2, x0_ + kCell * columns_ + 2, kWellTop + 290,
                          Qt::black, 3);
  DrawCells();
}

void Rizaz::DrawCell(int a, int b) {
  const int x = CellX(a);
  const int y = CellY(b);
  const int v = Cell(a, b);
  if (v == 0) {
    // An empty cell takes the well's background from the sheet, shifted from the cell's own
    // position by kEmptyWellDx and kEmptyWellDy.
    frame_.Canvas.CopyRect(x, y, frame_.BoardSheet, x + kEmptyWellDx, y + kEmptyWellDy, kCell,
                           kCell);
  } else {
    // Colour v shows sprite perm_[v] from the tile row.
    frame_.Canvas.CopyRect(x, y, frame_.BoardSheet, SpriteX(v), kTileRowY, kCell, kCell);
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
  // Colour setting 2 picks the first tile, and each further colour the next one along.
  const int tileX = kColourTileX + kCell * (ColourSetting() - 2);
  frame_.Canvas.CopyRect(x, y, frame_.BoardSheet, tileX, kTileRowY, kCell, kCell);
}

// Two frames per row, composed off-screen so that the cell the brick leaves and
// the one it enters change together.
void Rizaz::ShowFallStep(int a, int j) {
  const int v = Cell(a, j);
  // An empty cell has nothing to show falling.
  if (v == 0) return;
  const int x = CellX(a);
  const int y = CellY(j);
  TSurface& back = frame_.BackBuffer;
  for (int i = 1; i <= 2; ++i) {
    // The empty-well background from row j down, so the brick falls over clean cells.
    back.CopyRect(0, 0, frame_.BoardSheet, x + kEmptyWellDx, y + kEmptyWellDy, kCell, kFallStrip);
    // The brick 16 pixels, then 32 pixels, below the top of row j.
    back.CopyRect(0, 16 * i, frame_.BoardSheet, SpriteX(v), kTileRowY, kCell, kCell);
    // Both cells reach the screen in one copy, so the brick never flickers.
    frame_.Canvas.CopyRect(x, y, back, 0, 0, kCell, 2 * kCell);
    frame_.BusyDelay(1);
  }
}

}  // namespace qdro
