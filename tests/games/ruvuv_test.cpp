/*
 * Tests the Ruvuv game by driving it through a fixture that deals boards from a fixed seed, lays
 * hand-written grids on them and clicks at screen positions. It paints against a probe sheet whose
 * pixels encode their own sheet position, so reading the canvas back shows which picture landed in
 * each cell. Start must run before any click: it reinitialises, lays the grid, sets the kind,
 * recounts, paints and then empties the host's records. Sounds, waits, dialog log and score offers
 * come from the recording host, and a wait hook captures the one highlighted cell at each flash.
 */
#include "games/ruvuv.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "probesheet.h"
#include "recordinghost.h"
#include "referencelcg.h"
#include "shell/frame.h"

namespace qdro {
namespace {

// Rows top first: '.' empty, '1'..'6' an active object, 'a'..'f' a dormant one
// of kind 1..6.
using TGrid = std::vector<std::string>;

// Fully opaque black; the highlight expectation ORs it back in after inverting, so the alpha byte
// stays set.
constexpr QRgb kBlack = 0xff000000u;

// Every pixel encodes its own sheet position (bit 7 of blue keeps it from being
// black or white), except where the raster ops need black and white: object
// pictures show their position in their left half and are black in the right
// one, masks are black left and white right, and the dormant overlay blacks out
// the bottom ten rows. A composed cell thus shows which picture went where.
TSurface ProbeSheet() {
  QImage image(1014, 334, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Picks the left 20 columns of each 40-wide column; it is only read where x is at least 600,
      // so the remainder is never negative.
      const bool left = (x - 600) % 40 < 20;
      // Six object pictures stacked 40 rows each, kind k starting at y = 40 * (k - 1); Shows reads
      // them from there.
      if (x >= 600 && x < 640 && y < 240) {
        line[x] = left ? ProbeColour(x, y) : kBlack;
      } else if (x >= 640 && x < 680 && y < 240) {
        // The masks lie beside the pictures in the same 40-row bands.
        line[x] = left ? kBlack : qRgb(255, 255, 255);
      } else if (x >= 640 && x < 680 && y < 280) {
        // Dormant overlay band: its top 30 rows are white and its last 10 black, which is why
        // Shows expects black from dy = 30 down for a negative value.
        line[x] = y - 240 < 30 ? qRgb(255, 255, 255) : kBlack;
      } else {
        line[x] = ProbeColour(x, y);
      }
    }
  }
  return TSurface(image);
}

// The board is 42 * n wide and centred on x = 172, y = 167: n = 4 gives Left 88 and Top 83, n = 7
// gives 25 and 20.
int Left(int n) { return 172 - 21 * n; }
int Top(int n) { return 167 - 21 * n; }
// Offset of a smaller board inside the sheet's board picture: 0 for n = 7, 63 for n = 4.
int Inset(int n) { return 21 * (7 - n); }

int Value(char c) {
  if (c == '.') return 0;
  // Dormant cells hold the negated kind, so 'c' gives -3 and '4' gives 4.
  return c >= 'a' ? -(c - 'a' + 1) : c - '0';
}

char Symbol(int v) {
  if (v == 0) return '.';
  // Inverse of Value: -3 gives 'a' + 2 = 'c'.
  return v < 0 ? static_cast<char>('a' - v - 1) : static_cast<char>('0' + v);
}

class RuvuvTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame.CurrentMode = gmRuvuv;
    frame.BoardSheet = ProbeSheet();
    // A fixed seed makes every Start deal the same board before the grid is laid over it.
    frame.RandomState = 4711;
  }

  // Deals a board of n cells a side, lays the grid on it (if any) with the
  // kind selected, counts it and paints it.
  void Start(int n, const TGrid& grid = {}, int selected = 1) {
    frame.Settings.imode = n;
    game.Reinit();
    // The state is reset to fresh because clicks are checked for moving it to playing.
    frame.State() = msFresh;
    if (!grid.empty()) Load(grid);
    game.SetSelectedKind(selected);
    // Recount runs after the grid is laid so the active, dormant and move counts read later match
    // the laid grid.
    game.Recount();
    game.Paint();
    // Clearing the records here leaves only what the test's own clicks produce.
    host.Samples.clear();
    host.Waits.clear();
    host.Log.clear();
  }

  void Load(const TGrid& grid) {
    // An ASSERT inside a void helper returns only from Load, so a size mismatch stops the laying
    // but the test body carries on.
    ASSERT_EQ(static_cast<int>(grid.size()), game.Size());
    for (int row = 0; row < game.Size(); ++row) {
      ASSERT_EQ(static_cast<int>(grid[row].size()), game.Size());
      for (int col = 0; col < game.Size(); ++col) game.SetCell(col, row, Value(grid[row][col]));
    }
  }

  TGrid Grid() const {
    TGrid grid(game.Size(), std::string(game.Size(), '.'));
    for (int row = 0; row < game.Size(); ++row)
      for (int col = 0; col < game.Size(); ++col) grid[row][col] = Symbol(game.Cell(col, row));
    return grid;
  }

  void ClickCell(int col, int row) {
    const int n = game.Size();
    // Each cell owns 42 pixels from Left or Top; +5 lands well inside the cell's square.
    game.Click(Left(n) + 42 * col + 5, Top(n) + 42 * row + 5);
  }

  // Whether the cell's picture shows value v, plainly or highlighted.
  bool Shows(int col, int row, int v, bool highlighted) const {
    const int n = game.Size();
    // +1 skips the separating line before each 40 x 40 picture.
    const int x0 = Left(n) + 42 * col + 1;
    const int y0 = Top(n) + 42 * row + 1;
    for (int dy = 0; dy < 40; ++dy) {
      for (int dx = 0; dx < 40; ++dx) {
        const int pieceX = 701 + Inset(n) + 42 * col + dx;
        const int pieceY = 21 + Inset(n) + 42 * row + dy;
        // An object's left half comes from its kind's picture; its right half and empty cells show
        // the board picture behind the cell.
        QRgb want = v != 0 && dx < 20 ? ProbeColour(600 + dx, 40 * (std::abs(v) - 1) + dy)
                                      : ProbeColour(pieceX, pieceY);
        // Highlighting inverts every colour bit; the dormant overlay below is applied after it, so
        // a highlighted dormant cell still has a black bottom.
        if (highlighted) want = ~want | kBlack;
        if (v < 0 && dy >= 30) want = kBlack;
        if (frame.Canvas.Pixel(x0 + dx, y0 + dy) != want) return false;
      }
    }
    return true;
  }

  // What a cell shows: its grid symbol, with a leading '!' in the highlighted
  // look, or "?" when it is no proper cell picture.
  std::string Look(int col, int row) const {
    for (bool highlighted : {false, true}) {
      // Plain looks are tried before highlighted ones, each for every value from -6 to 6.
      for (int v = -6; v <= 6; ++v) {
        if (Shows(col, row, v, highlighted)) {
          std::string look = highlighted ? "!" : "";
          look += Symbol(v);
          return look;
        }
      }
    }
    return "?";
  }

  // The cells highlighted right now, as "col,row:look".
  std::vector<std::string> Highlighted() const {
    std::vector<std::string> found;
    // Column is the outer loop so the list comes out column by column, the order in which the game
    // flashes.
    for (int col = 0; col < game.Size(); ++col)
      for (int row = 0; row < game.Size(); ++row) {
        const std::string look = Look(col, row);
        if (look[0] != '!') continue;
        found.push_back(std::to_string(col) + "," + std::to_string(row) + ":" + look);
      }
    return found;
  }

  // Records the highlighted cells at every wait.
  std::vector<std::string> flashes;
  void WatchFlashes() {
    // Every wait must last 100 ms and show exactly one highlighted cell, which is appended to
    // flashes.
    host.OnWait = [this](uint32_t ms) {
      EXPECT_EQ(ms, 100u);
      const std::vector<std::string> now = Highlighted();
      EXPECT_EQ(now.size(), 1u);
      flashes.insert(flashes.end(), now.begin(), now.end());
    };
  }

  // Passes only when no cell is left highlighted and every cell shows its stored value.
  void ExpectBoardShown() const {
    for (int col = 0; col < game.Size(); ++col)
      for (int row = 0; row < game.Size(); ++row)
        ASSERT_EQ(Look(col, row), std::string(1, Symbol(game.Cell(col, row))))
            << col << ", " << row;
  }

  // Members initialise in declaration order, so the host exists before the frame built on it, and
  // the frame before the game.
  TRecordingHost host;
  TFrame frame{host};
  Ruvuv game{frame};
};

TEST_F(RuvuvTest, ReinitDrawsTheKindThenStoresTheSeedThenFillsColumnByColumn) {
  frame.RandomState = 0xdeadbeef;
  frame.Score() = 70;
  frame.BonusClock = 4;
  frame.Settings.imode = 5;
  game.Reinit();
  TReferenceLcg lcg{0xdeadbeef};
  // The kind is the first draw from the seed; the stored mode seed is the state after that draw,
  // before any cell is filled.
  EXPECT_EQ(game.SelectedKind(), lcg.Below(6) + 1);
  EXPECT_EQ(frame.ModeSeed[gmRuvuv], lcg.State);
  ASSERT_EQ(game.Size(), 5);
  for (int col = 0; col < 5; ++col)
    for (int row = 0; row < 5; ++row) ASSERT_EQ(game.Cell(col, row), lcg.Below(6) + 1);
  EXPECT_EQ(frame.RandomState, lcg.State);
  EXPECT_EQ(game.ActiveCount(), 25);
  EXPECT_EQ(game.DormantCount(), 0);
  EXPECT_GT(game.MoveCount(), 0);
  EXPECT_EQ(frame.Score(), 0);
  EXPECT_EQ(frame.BonusClock, 0);
  // The canvas still reads black because Reinit does not paint.
  EXPECT_EQ(frame.Canvas.Pixel(0, 0), kBlack);  // nothing painted
}

// Only the first deal of a run draws the kind; a new board keeps the player's.
TEST_F(RuvuvTest, NewBoardKeepsTheChosenKind) {
  Start(6);
  // % 6 + 1 steps to the next kind and wraps 6 to 1, so the chosen kind always differs from the
  // dealt one.
  game.SetSelectedKind(game.SelectedKind() % 6 + 1);
  const int chosen = game.SelectedKind();
  game.NewBoard();
  EXPECT_EQ(game.SelectedKind(), chosen);
  // Pixel (0, 0) now carries sheet position (0, 0), so NewBoard painted the board.
  EXPECT_EQ(SheetPos(frame.Canvas.Pixel(0, 0)), QPoint(0, 0));
  ExpectBoardShown();
}

// Size 4, the clicked object in (1, 1) unless said otherwise.
TEST_F(RuvuvTest, ApplyingAKindDissolvesPutsToSleepOrIsRefusedByItsNeighbours) {
  // Worked numbers from a score of 50: a dissolve earns 20 * T rounded down but at least 1 (0.125
  // gives 2.5, so 2; 0 gives 1). Each neighbour of the selected kind, diagonal or dormant ones
  // too, refuses the click for 7 points and one flash. The clicked object's own kind costs 10.
  // Putting an object to sleep costs one point per neighbouring cell: 8 inside, 5 on an edge, 3 in
  // a corner.
  const struct {
    const char* Name;
    TGrid Before;
    int Kind, Col, Row;
    float T;
    // Score after the click, starting from 50.
    int Score;
    TGrid After;
    std::vector<int> Sounds;
    // Highlighted cells seen at each wait, as "col,row:look".
    std::vector<std::string> Flashes;
  } cases[] = {
      {"counterpart at full bonus",
       {"5555", "5455", "5555", "5555"},
       3,
       1,
       1,
       1.0f,
       70,
       {"5555", "5.55", "5555", "5555"},
       {10},
       {}},
      {"counterpart at half bonus",
       {"5555", "5455", "5555", "5555"},
       3,
       1,
       1,
       0.5f,
       60,
       {"5555", "5.55", "5555", "5555"},
       {10},
       {}},
      {"2.5 goes to 2",
       {"5555", "5455", "5555", "5555"},
       3,
       1,
       1,
       0.125f,
       52,
       {"5555", "5.55", "5555", "5555"},
       {10},
       {}},
      {"at least one point",
       {"5555", "5455", "5555", "5555"},
       3,
       1,
       1,
       0.0f,
       51,
       {"5555", "5.55", "5555", "5555"},
       {10},
       {}},
      {"a counterpart dormant beside it",
       {"c555", "5455", "5555", "5555"},
       3,
       1,
       1,
       1.0f,
       43,
       {"c555", "5455", "5555", "5555"},
       {8},
       {"0,0:!c"}},
      {"own kind",
       {"2222", "2122", "2222", "2222"},
       1,
       1,
       1,
       1.0f,
       40,
       {"2222", "2122", "2222", "2222"},
       {8},
       {"1,1:!1"}},
      {"two identical, scanned column by column",
       {"2122", "2322", "a222", "2222"},
       1,
       1,
       1,
       1.0f,
       36,
       {"2122", "2322", "a222", "2222"},
       {8, 8},
       {"0,2:!a", "1,0:!1"}},
      {"dormant inside",
       {"3333", "3233", "3333", "3333"},
       5,
       1,
       1,
       1.0f,
       42,
       {"3333", "3e33", "3333", "3333"},
       {12},
       {"1,1:!e"}},
      {"dormant on an edge",
       {"3333", "2333", "3333", "3333"},
       5,
       0,
       1,
       1.0f,
       45,
       {"3333", "e333", "3333", "3333"},
       {12},
       {"0,1:!e"}},
      {"dormant in a corner",
       {"3332", "3333", "3333", "3333"},
       5,
       3,
       0,
       1.0f,
       47,
       {"333e", "3333", "3333", "3333"},
       {12},
       {"3,0:!e"}},
      {"empty cell",
       {"3333", "3.33", "3333", "3333"},
       4,
       1,
       1,
       1.0f,
       50,
       {"3333", "3.33", "3333", "3333"},
       {9},
       {}},
      {"dormant object",
       {"3333", "3d33", "3333", "3333"},
       3,
       1,
       1,
       1.0f,
       50,
       {"3333", "3d33", "3333", "3333"},
       {9},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(4, c.Before, c.Kind);
    frame.Score() = 50;
    frame.TimeBonus = c.T;
    // A clock of 5 shows whether the click reset it.
    frame.BonusClock = 5;
    flashes.clear();
    WatchFlashes();
    ClickCell(c.Col, c.Row);
    EXPECT_EQ(frame.Score(), c.Score);
    EXPECT_EQ(Grid(), c.After);
    EXPECT_EQ(host.Samples, c.Sounds);
    EXPECT_EQ(flashes, c.Flashes);
    const bool moved = c.Before != c.After;
    // Only a click that changes the board resets the bonus clock to 1; refusals and empty or
    // dormant clicks leave it at 5.
    EXPECT_EQ(frame.BonusClock, moved ? 1 : 5);
    EXPECT_EQ(frame.State(), msPlaying);  // even a refused or empty click puts the board in play
    // A move that leaves the board in play opens no dialog and touches no timer.
    EXPECT_TRUE(host.Log.empty());
    ExpectBoardShown();
  }
}

TEST_F(RuvuvTest, PenaltiesStopAtZero) {
  Start(4, {"3333", "3233", "3333", "3333"}, 3);
  frame.Score() = 4;
  ClickCell(1, 1);  // own kind: -10
  EXPECT_EQ(frame.Score(), 0);
  game.SetSelectedKind(5);
  ClickCell(1, 1);  // to sleep inside: -8
  EXPECT_EQ(frame.Score(), 0);
  // The object still goes to sleep even when its charge is cut off at zero.
  EXPECT_EQ(game.Cell(1, 1), -5);
}

TEST_F(RuvuvTest, TheLastActiveObjectWakesEveryDormantOneColumnByColumn) {
  const struct {
    int Kind;
    int Score;
    std::vector<int> Sounds;
    std::vector<std::string> Flashes;
    TGrid After;
  } cases[] = {
      {1, 70, {10, 11, 11, 11}, {"0,1:!3", "1,3:!6", "2,0:!5"}, {"..5.", "3...", "....", ".6.."}},
      {5,
       47,
       {12, 11, 11, 11, 11},
       {"3,3:!e", "0,1:!3", "1,3:!6", "2,0:!5", "3,3:!5"},
       {"..5.", "3...", "....", ".6.5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind);
    // Three dormant objects, none touching, and one active 2 in the corner that the click removes.
    Start(4, {"..e.", "c...", "....", ".f.2"}, c.Kind);
    frame.Score() = 50;
    frame.TimeBonus = 1.0f;
    flashes.clear();
    WatchFlashes();
    ClickCell(3, 3);
    EXPECT_EQ(Grid(), c.After);
    EXPECT_EQ(host.Samples, c.Sounds);
    EXPECT_EQ(flashes, c.Flashes);
    EXPECT_EQ(frame.Score(), c.Score);
    // With kind 5 the 2 is first put to sleep in its corner for 3 points (50 becomes 47) and
    // flashed, then woken with the rest, so four objects remain; with kind 1 it dissolves for 20
    // and three remain. Waking costs nothing.
    const int objects = static_cast<int>(c.Flashes.size()) - (c.Kind == 5 ? 1 : 0);
    EXPECT_EQ(game.ActiveCount(), objects);
    EXPECT_EQ(game.DormantCount(), 0);
    // Worked: 3 objects give 15 moves and 4 give 20.
    EXPECT_EQ(game.MoveCount(), 5 * objects);  // none of them touch
    EXPECT_EQ(frame.State(), msPlaying);
    EXPECT_TRUE(host.Log.empty());
    ExpectBoardShown();
  }
}

// Dormant neighbours of every other kind block the last active object as
// surely as active ones: a click there would be refused for each kind, so the
// move that leaves it so ends the board blocked and offers the score.
TEST_F(RuvuvTest, DormantNeighboursOfEveryKindEndTheBoard) {
  // The lone 1 has dormant neighbours of kinds 2 to 6, so with kind 1 its own and each other kind
  // refused, no move is left.
  Start(4, {"bcd.", "e1f.", "....", "...."}, 3);
  EXPECT_EQ(game.MoveCount(), 0);

  Start(4, {"bcd.", "e1f.", "....", "...4"}, 3);
  EXPECT_GT(game.MoveCount(), 0);
  frame.TimeBonus = 1.0f;
  // Kind 3 dissolves the 4 for 20 points on top of Reinit's score of 0.
  ClickCell(3, 3);
  EXPECT_EQ(game.ActiveCount(), 1);
  EXPECT_EQ(game.DormantCount(), 5);
  EXPECT_EQ(game.MoveCount(), 0);
  EXPECT_EQ(frame.State(), msNoMoves);
  // The six objects left cost nothing when the board ends blocked.
  EXPECT_EQ(frame.Score(), 20);
  EXPECT_EQ(host.Log[1], "NoMoveDialog");
  // The offer is the final score negated.
  EXPECT_EQ(host.Offers, std::vector<int32_t>{-20});
}

TEST_F(RuvuvTest, EmptyingTheBoardEndsItSolvedAndOnlyThePaletteStillAnswers) {
  Start(4, {"....", "....", "..2.", "...."}, 1);
  frame.Score() = 30;
  frame.TimeBonus = 1.0f;
  // The 2 is the last object: 30 + 20 = 50, with the dissolve sound followed by the solved sound.
  ClickCell(2, 2);
  EXPECT_EQ(frame.State(), msSolved);
  EXPECT_EQ(frame.Score(), 50);
  EXPECT_EQ(host.Samples, (std::vector<int>{10, 17}));
  EXPECT_EQ(host.Log, (std::vector<std::string>{"TimerOff", "DoneDialog", "Highscore -50",
                                                "ChangeMessages", "TimerOn"}));
  EXPECT_EQ(frame.TimeBonus, 0.0f);
  EXPECT_EQ(frame.BonusClock, 0);

  host.Samples.clear();
  Load({"....", "....", "..2.", "...."});
  // After solving, a board click is ignored: the relaid 2 stays and nothing sounds.
  ClickCell(2, 2);
  EXPECT_EQ(game.Cell(2, 2), 2);
  EXPECT_TRUE(host.Samples.empty());
  // Inside kind 2's palette button, which still answers.
  game.Click(409, 21);
  EXPECT_EQ(game.SelectedKind(), 2);
  EXPECT_EQ(host.Samples, std::vector<int>{13});
}

// Only a position laid from outside has no active object left without being
// empty; it ends blocked, and the objects left cost nothing.
TEST_F(RuvuvTest, ABoardWithoutMovesEndsBlockedWithoutPenalty) {
  Start(4, {"a...", "....", "..c.", "...."}, 1);
  EXPECT_EQ(game.MoveCount(), 0);
  frame.State() = msPlaying;
  frame.Score() = 30;
  // A click on a dormant object plays its usual sound and then the blocked-end sound; with no
  // penalty the offer is the score, negated.
  ClickCell(0, 0);
  EXPECT_EQ(frame.State(), msNoMoves);
  EXPECT_EQ(frame.Score(), 30);
  EXPECT_EQ(host.Samples, (std::vector<int>{9, 18}));
  EXPECT_EQ(host.Log[1], "NoMoveDialog");
  EXPECT_EQ(host.Offers, std::vector<int32_t>{-30});
}

// A refused kind is charged and recorded, so an undo after it keeps the last
// dissolve; an undo brings back the board but never recounts it.
TEST_F(RuvuvTest, RefusalsAreRecordedForUndoWhichNeverRecounts) {
  const TGrid start{"5555", "5455", "5565", "5555"};
  const TGrid dissolved{"5555", "5.55", "5565", "5555"};
  // Worked: a dissolve of the 4 at (1, 1) gives 70 and undo returns 50; kind 1 puts the 4 to sleep
  // for 8 and undo returns 50; after the dissolve, kind 5 on the 5 at (0, 1) costs 10 (60) and
  // kind 6 on (2, 1) is refused by the 6 at (2, 2) for 7 (63), and undo then keeps the dissolved
  // board with the charged score.
  const struct {
    const char* Name;
    std::vector<std::pair<int, int>> Clicks;  // kind and column, all in row 1
    TGrid After;
    int Score;
  } cases[] = {
      {"a dissolve", {{3, 1}}, start, 50},
      {"a move to sleep", {{1, 1}}, start, 50},
      {"own kind after a dissolve", {{3, 1}, {5, 0}}, dissolved, 60},
      {"identical neighbour after a dissolve", {{3, 1}, {6, 2}}, dissolved, 63},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Start(4, start);
    frame.Score() = 50;
    frame.TimeBonus = 1.0f;
    for (const auto& [kind, col] : c.Clicks) {
      game.SetSelectedKind(kind);
      ClickCell(col, 1);
    }
    ASSERT_EQ(frame.State(), msPlaying);
    // Counts are read before undoing, to show that undo leaves them as they were.
    const int active = game.ActiveCount(), dormant = game.DormantCount(), moves = game.MoveCount();
    const int selected = game.SelectedKind();
    // Set just before undoing so that any change by undo would show.
    frame.BonusClock = 4;
    // A second undo gives the same board and score as the first.
    for (int i = 0; i < 2; ++i) {
      game.Undo();
      EXPECT_EQ(Grid(), c.After);
      EXPECT_EQ(frame.Score(), c.Score);
    }
    EXPECT_EQ(game.ActiveCount(), active);
    EXPECT_EQ(game.DormantCount(), dormant);
    EXPECT_EQ(game.MoveCount(), moves);
    EXPECT_EQ(game.SelectedKind(), selected);
    EXPECT_EQ(frame.BonusClock, 4);
    ExpectBoardShown();
  }
}

TEST_F(RuvuvTest, PalettePressesChooseAKindStrictlyInsideItsButton) {
  const struct {
    int X, Y, Kind;  // kind 6 is selected before: 6 means nothing chosen
  } cases[] = {
      {359, 21, 1},  {358, 40, 6},  {400, 70, 6},  {407, 69, 1},  {408, 40, 6},  {409, 21, 2},
      {457, 69, 2},  {458, 40, 6},  {359, 76, 5},  {380, 75, 6},  {409, 131, 4}, {430, 179, 4},
      {430, 180, 6}, {383, 150, 3}, {370, 250, 6}, {420, 100, 6}, {499, 40, 6},  {358, -3, 6},
  };
  // Kind k's button is in column (k - 1) % 2, row 0 for kinds 1 and 2, row 1 for 5 and 6, row 2
  // for 3 and 4. A press counts only strictly between x = 358 + 50 * column and 408 + 50 * column,
  // and y = 20 + 55 * row and 70 + 55 * row. So (407, 69) is kind 1, while (408, 40) and (430,
  // 180) miss. (420, 100) lands on kind 6's own button, already selected, and like a miss plays no
  // sound.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.X << ", " << c.Y);
    Start(6, {}, 6);
    const TGrid board = Grid();
    game.Click(c.X, c.Y);
    EXPECT_EQ(game.SelectedKind(), c.Kind);
    EXPECT_EQ(host.Samples, c.Kind == 6 ? std::vector<int>{} : std::vector<int>{13});
    EXPECT_EQ(frame.State(), msFresh);  // never a board press
    EXPECT_EQ(Grid(), board);
  }
}

TEST_F(RuvuvTest, ChoosingAKindRedrawsJustTheOldAndTheNewButton) {
  Start(5, {}, 3);
  // Sheet pixels are never white, so every non-white pixel afterwards was redrawn.
  frame.Canvas.Fill(Qt::white);
  game.Click(370, 80);  // kind 5
  EXPECT_EQ(game.SelectedKind(), 5);
  // Plain buttons come from sheet y = 55 * row and selected ones from 160 rows lower: kind 3 in
  // row 2 from 110, kind 5 in row 1 from 215.
  EXPECT_EQ(BlockSource(frame.Canvas, 361, 130, 48, 48), QPoint(503, 110));  // kind 3 plain
  EXPECT_EQ(BlockSource(frame.Canvas, 361, 75, 48, 48), QPoint(503, 215));   // kind 5 selected
  int drawn = 0;
  for (int y = 0; y < 333; ++y)
    for (int x = 0; x < 500; ++x) drawn += frame.Canvas.Pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
  // Exactly the two 48 x 48 buttons were redrawn and nothing else.
  EXPECT_EQ(drawn, 2 * 48 * 48);
}

// A board full of kind 2 with kind 1 selected: a press that reaches a cell dissolves it.
TEST_F(RuvuvTest, BoardPressesMapToCellsUpToTheEdgesOfTheirSquares) {
  // For n = 4, Left is 88: x 88 to 129 is column 0, 130 starts column 1, and 255 is the last pixel
  // of column 3, since 88 + 168 = 256. For n = 7 the last is 318.
  const struct {
    int N, X, Y, Col, Row;  // col -1: no cell
  } cases[] = {
      {4, 88, 83, 0, 0},    {4, 87, 83, -1, 0},   {4, 88, 82, -1, 0},   {4, 129, 124, 0, 0},
      {4, 130, 83, 1, 0},   {4, 255, 250, 3, 3},  {4, 256, 251, -1, 0}, {4, 256, 100, -1, 0},
      {4, 100, 251, -1, 0}, {4, -5, -5, -1, 0},   {7, 25, 20, 0, 0},    {7, 318, 313, 6, 6},
      {7, 319, 100, -1, 0}, {7, 100, 314, -1, 0}, {7, 357, 100, -1, 0}, {6, 46, 41, 0, 0},
      {6, 297, 292, 5, 5},  {5, 67, 62, 0, 0},    {5, 276, 271, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.N << ", press at " << c.X << ", " << c.Y);
    // Every cell holds a 2 and kind 1 is selected, so any press that reaches a cell dissolves it.
    Start(c.N, TGrid(c.N, std::string(c.N, '2')), 1);
    game.Click(c.X, c.Y);
    TGrid want(c.N, std::string(c.N, '2'));
    if (c.Col >= 0) want[c.Row][c.Col] = '.';
    EXPECT_EQ(Grid(), want);
    // A press that misses every cell leaves the board fresh.
    EXPECT_EQ(frame.State(), c.Col >= 0 ? msPlaying : msFresh);
  }
}

TEST_F(RuvuvTest, PaintCopiesEachSheetRegionToItsPlaceForEverySize) {
  for (int n = 4; n <= 7; ++n) {
    SCOPED_TRACE(testing::Message() << "size " << n);
    // The selected kind n - 2 differs for each size, so the palette check sees a different
    // selected button each time.
    Start(n, {}, n - 2);
    game.SetCell(0, 0, 0);
    game.SetCell(1, 0, -3);
    // An empty cell, a dormant 3 and a dormant 6 in the far corner make sure every look is
    // painted.
    game.SetCell(n - 1, n - 1, -6);
    frame.Canvas.Fill(Qt::white);
    game.Paint();
    const TSurface& canvas = frame.Canvas;
    // Worked for n = 4: left 88, top 83, edge 168.
    const int left = Left(n), top = Top(n), edge = 42 * n;
    EXPECT_EQ(BlockSource(canvas, 0, 0, 500, 15), QPoint(0, 0));
    EXPECT_EQ(BlockSource(canvas, 0, 0, 350, top - 5), QPoint(0, 0));
    EXPECT_EQ(BlockSource(canvas, 0, top + edge + 5, 350, 333 - top - edge - 5),
              QPoint(0, top + edge + 5));
    // The 5-pixel frame strips come from the sheet near x = 680 and shift with the size: for n = 4
    // the right strip starts at 994 + 15 = 1009 and the bottom one at 314 + 15 = 329.
    EXPECT_EQ(BlockSource(canvas, left - 5, top - 5, edge + 10, 5), QPoint(680, 5 * (n - 4)));
    EXPECT_EQ(BlockSource(canvas, left - 5, top, 5, edge), QPoint(680 + 5 * (n - 4), 20));
    EXPECT_EQ(BlockSource(canvas, left + edge, top, 5, edge), QPoint(994 + 5 * (7 - n), 20));
    EXPECT_EQ(BlockSource(canvas, left - 5, top + edge, edge + 10, 5),
              QPoint(680, 314 + 5 * (7 - n)));
    // The lines between the cell pictures come from the board picture.
    const QPoint picture(700 + Inset(n), 20 + Inset(n));
    EXPECT_EQ(BlockSource(canvas, left, top, edge, 1), picture);
    EXPECT_EQ(BlockSource(canvas, left, top, 1, edge), picture);
    EXPECT_EQ(BlockSource(canvas, left + 41, top + 41, 2, 2), picture + QPoint(41, 41));
    EXPECT_EQ(SheetPos(canvas.Pixel(left + edge - 1, top + edge - 1)),
              picture + QPoint(edge - 1, edge - 1));
    ExpectBoardShown();
    for (int kind = 1; kind <= 6; ++kind) {
      const int pc = (kind - 1) % 2;
      // Kinds 5 and 6 share the middle palette row and kinds 3 and 4 the bottom one.
      const int pr = kind <= 2 ? 0 : kind <= 4 ? 2 : 1;
      const int sheetY = (kind == n - 2 ? 160 : 0) + 55 * pr;
      EXPECT_EQ(BlockSource(canvas, 361 + 50 * pc, 20 + 55 * pr, 48, 48),
                QPoint(503 + 49 * pc, sheetY))
          << "kind " << kind;
    }
  }
}

}  // namespace
}  // namespace qdro
