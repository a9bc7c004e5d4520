#include "games/rizaz.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <string>
#include <vector>

#include "probesheet.h"
#include "recordinghost.h"
#include "referencelcg.h"
#include "shell/frame.h"

namespace qdro {
namespace {

using TRows = std::vector<std::string>;  // nine rows, top first; '.' empty, '1'..'5' a colour

constexpr int kCell = 32;

// Deterministic filler without any group: colours 2 and 3 alternate.
TRows Checker(int columns) {
  TRows rows(9, std::string(columns, ' '));
  for (int b = 1; b <= 9; ++b)
    for (int a = 1; a <= columns; ++a) rows[b - 1][a - 1] = (a + b) % 2 ? '2' : '3';
  return rows;
}

TRows Empty(int columns) { return TRows(9, std::string(columns, '.')); }

void Put(TRows& rows, int a, int b, char v) { rows[b - 1][a - 1] = v; }

class RizazTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame.CurrentMode = gmZeru;
    frame.BoardSheet = ProbeSheet(916, 333);
    frame.RandomState = 4711;
  }

  // Deals a board of size setting s and k colours, then lays the given rows on it.
  void Start(int s, int k, const TRows& rows = {}) {
    frame.Settings.gmode = s;
    frame.Settings.gcmode = k;
    game.Reinit();
    frame.State() = msFresh;
    frame.Score() = 0;
    if (!rows.empty()) Load(rows);
    host.Samples.clear();
    host.Waits.clear();
    host.Log.clear();
  }

  void Load(const TRows& rows) {
    ASSERT_EQ(rows.size(), 9u);
    for (int b = 1; b <= 9; ++b) {
      ASSERT_EQ(static_cast<int>(rows[b - 1].size()), game.Columns());
      for (int a = 1; a <= game.Columns(); ++a) {
        const char c = rows[b - 1][a - 1];
        game.SetCell(a, b, c == '.' ? 0 : c - '0');
      }
    }
  }

  TRows Rows() const {
    TRows rows = Empty(game.Columns());
    for (int b = 1; b <= 9; ++b)
      for (int a = 1; a <= game.Columns(); ++a) {
        if (game.Cell(a, b) != 0) Put(rows, a, b, static_cast<char>('0' + game.Cell(a, b)));
      }
    return rows;
  }

  int X0() const { return 218 - 16 * game.Columns(); }
  int CellX(int a) const { return X0() + 32 * (a - 1); }
  static int CellY(int b) { return 23 + 32 * (b - 1); }
  void ClickCell(int a, int b) { game.Click(CellX(a) + 5, CellY(b) + 5); }
  QPoint SpriteOf(int v) const { return {500 + 32 * (game.Sprite(v) - 1), 300}; }
  static QPoint Tile(int k) { return {788 + 32 * (k - 2), 300}; }
  QPoint CellSource(int a, int b) const {
    return BlockSource(frame.Canvas, CellX(a), CellY(b), kCell, kCell);
  }
  QPoint EmptyWell(int a, int b) const { return {CellX(a) + 482, CellY(b) - 17}; }
  // Every cell of the canvas shows what the board holds there.
  void ExpectCanvasShowsTheBoard() const {
    for (int a = 1; a <= game.Columns(); ++a) {
      for (int b = 1; b <= 9; ++b) {
        const int v = game.Cell(a, b);
        EXPECT_EQ(CellSource(a, b), v == 0 ? EmptyWell(a, b) : SpriteOf(v)) << a << "," << b;
      }
    }
  }

  TRecordingHost host;
  TFrame frame{host};
  Rizaz game{frame};
};

TEST_F(RizazTest, DealDrawsSwapsThenColumnsAndStoresTheSeedFirst) {
  frame.RandomState = 0xdeadbeef;
  Start(3, 4);
  TReferenceLcg lcg{0xdeadbeef};
  int perm[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int k = 0; k < 1000; ++k) {
    const int i = lcg.Below(9) + 1;
    const int j = lcg.Below(9) + 1;
    std::swap(perm[i], perm[j]);
  }
  EXPECT_EQ(frame.ModeSeed[gmZeru], 0xdeadbeefu);
  for (int v = 1; v <= 9; ++v) EXPECT_EQ(game.Sprite(v), perm[v]) << v;
  ASSERT_EQ(game.Columns(), 10);
  for (int a = 1; a <= 10; ++a)
    for (int b = 1; b <= 9; ++b) ASSERT_EQ(game.Cell(a, b), static_cast<int>(lcg.Below(4)) + 1);
  EXPECT_EQ(frame.RandomState, lcg.State);
}

// Two columns more for each size step; a stored setting that slipped past the
// shell's clamp still deals no more than twelve columns nor colours without a sprite.
TEST_F(RizazTest, ColumnsFollowTheSizeAndStraySettingsStayWithinTheWell) {
  const struct {
    int S, K, Columns, MostColour;
  } cases[] = {{1, 2, 6, 2}, {2, 3, 8, 3}, {3, 4, 10, 4}, {4, 5, 12, 5}, {9, 40, 12, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "S = " << c.S << ", K = " << c.K);
    Start(c.S, c.K);
    ASSERT_EQ(game.Columns(), c.Columns);
    for (int a = 1; a <= c.Columns; ++a)
      for (int b = 1; b <= 9; ++b) ASSERT_LE(game.Cell(a, b), c.MostColour);
  }
}

// Size setting 4: twelve columns from x = 26, nine rows from y = 23. Pairs of
// colour 1 stand in cells (1, 1)-(1, 2) and (12, 8)-(12, 9); all else is single.
TEST_F(RizazTest, PressesMapToCellsAndMissesOutsideTheWell) {
  const struct {
    int X, Y;
    bool Hits, Removes;
  } cases[] = {
      {25, 23, false, false}, {26, 22, false, false},   {26, 23, true, true},
      {57, 54, true, true},   {58, 23, true, false},    {26, 87, true, false},
      {409, 310, true, true}, {410, 300, false, false}, {300, 311, false, false},
      {-5, -5, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.X << ", " << c.Y);
    TRows rows = Checker(12);
    Put(rows, 1, 1, '1');
    Put(rows, 1, 2, '1');
    Put(rows, 12, 8, '1');
    Put(rows, 12, 9, '1');
    Start(4, 3, rows);
    game.Click(c.X, c.Y);
    EXPECT_EQ(frame.State(), c.Hits ? msPlaying : msFresh);
    EXPECT_EQ(frame.Score() > 0, c.Removes);
    EXPECT_TRUE(host.Log.empty());  // a pair is left every time: no end flow
  }
}

// A group of n bricks of colour 1, filled column by column from the bottom left,
// beside a filler that keeps a group so the board does not end.
TEST_F(RizazTest, RemovalScoresBySizeTimeBonusAndColourCount) {
  const struct {
    int N;
    float T;
    int K, Points, Closings;
  } cases[] = {
      {2, 1.0f, 3, 12, 0},                                 // Round(4.47) * 3
      {2, 0.0f, 2, 4, 0},                                  // Round(2.24) * 2
      {17, 0.0f, 3, 102, 1},                               // 34 * K
      {17, 0.25f, 3, 126, 1},                              // 42.5 goes to 42
      {17, 0.25f, 5, 210, 1},     {34, 0.25f, 3, 384, 3},  // 127.5 goes to 128
      {3, 0.70710677f, 4, 24, 0},  // Round(6.03) * 4, t being 1/sqrt(2) as stored
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.N << " bricks at t = " << c.T << ", K = " << c.K);
    TRows rows = Checker(8);
    for (int i = 0; i < c.N; ++i) Put(rows, 1 + i / 9, 9 - i % 9, '1');
    Put(rows, 8, 2, '2');
    Start(2, c.K, rows);
    frame.Score() = 1000;
    frame.TimeBonus = c.T;
    ClickCell(1, 9);
    EXPECT_EQ(frame.Score(), 1000 + c.Points);
    std::vector<int> sounds{5, 6};
    sounds.insert(sounds.end(), c.Closings, 7);
    EXPECT_EQ(host.Samples, sounds);
    EXPECT_EQ(frame.BonusClock, 1);
    EXPECT_EQ(frame.State(), msPlaying);
  }
}

TEST_F(RizazTest, RemovalFlashesWaitsScoresThenFallsInThatOrder) {
  TRows rows = Checker(6);
  Put(rows, 3, 8, '1');
  Put(rows, 3, 9, '1');
  Put(rows, 6, 1, '3');  // (5, 1) and (6, 2) are 3 as well: a group stays
  Start(1, 4, rows);
  game.Paint();
  frame.TimeBonus = 1.0f;
  std::vector<std::string> seen;
  host.OnWait = [&](uint32_t ms) {
    if (ms == 200) {
      EXPECT_EQ(host.Samples, std::vector<int>{5});
      EXPECT_EQ(CellSource(3, 8), Tile(4));
      EXPECT_EQ(CellSource(3, 9), Tile(4));
      EXPECT_EQ(frame.Score(), 0);
    }
    if (ms == 100) {
      EXPECT_EQ(host.Samples, (std::vector<int>{5, 6}));
      EXPECT_EQ(CellSource(3, 8), EmptyWell(3, 8));
      EXPECT_EQ(CellSource(3, 9), EmptyWell(3, 9));
      EXPECT_EQ(frame.Score(), 16);
    }
    seen.push_back(std::to_string(ms));
  };
  ClickCell(3, 9);
  // Seven bricks fall two rows each: four frames apiece.
  std::vector<std::string> waits{"200", "100"};
  waits.insert(waits.end(), 28, "1");
  EXPECT_EQ(seen, waits);
  for (int b = 1; b <= 9; ++b) {
    const int v = game.Cell(3, b);
    EXPECT_EQ(CellSource(3, b), v == 0 ? EmptyWell(3, b) : SpriteOf(v)) << b;
  }
  EXPECT_EQ(game.Cell(3, 1), 0);
  EXPECT_EQ(game.Cell(3, 2), 0);
}

// Column 1: a brick of colour 2 on top of eight bricks of colour 1.
TEST_F(RizazTest, ABrickFallingEightRowsShowsSixteenFramesCellByCell) {
  TRows rows = Checker(6);
  for (int b = 2; b <= 9; ++b) Put(rows, 1, b, '1');
  Put(rows, 1, 1, '2');  // joins (2, 1), so a group stays after the removal
  Start(1, 3, rows);
  game.Paint();
  int frameNo = 0;
  host.OnWait = [&](uint32_t ms) {
    if (ms != 1) return;
    const int j = 1 + frameNo / 2;
    const int i = 1 + frameNo % 2;
    const int top = CellY(j) + 16 * i;
    SCOPED_TRACE(testing::Message() << "frame " << frameNo + 1);
    EXPECT_EQ(BlockSource(frame.Canvas, X0(), top, kCell, kCell), SpriteOf(2));
    // Above the brick, inside the 64-pixel window: the empty well of that spot.
    EXPECT_EQ(BlockSource(frame.Canvas, X0(), CellY(j), 32, 16 * i),
              QPoint(X0() + 482, CellY(j) - 17));
    ++frameNo;
  };
  ClickCell(1, 9);
  EXPECT_EQ(frameNo, 16);
  EXPECT_EQ(game.Cell(1, 9), 2);
  EXPECT_EQ(CellSource(1, 9), SpriteOf(2));
  EXPECT_EQ(CellSource(1, 1), EmptyWell(1, 1));
}

TEST_F(RizazTest, EmptiedColumnsCloseLeftButNotPastTheLastBrick) {
  const struct {
    int Clicked;
    TRows Before, After;
    int Closings;
  } cases[] = {
      {1,
       {"1322..", "1233..", "1322..", "1233..", "1322..", "1233..", "1322..", "1233..", "1322.."},
       {"322...", "233...", "322...", "233...", "322...", "233...", "322...", "233...", "322..."},
       1},
      {2,
       {"31....", "31....", "21....", "31....", "21....", "31....", "21....", "31....", "21...."},
       {"3.....", "3.....", "2.....", "3.....", "2.....", "3.....", "2.....", "3.....", "2....."},
       0},
      {2,  // the middle column goes; what stood right of it moves up to it
       {"313...", "212...", "313...", "212...", "313...", "212...", "313...", "212...", "313..."},
       {"33....", "22....", "33....", "22....", "33....", "22....", "33....", "22....", "33...."},
       1},
      {5,  // the last column moves in next to the second last
       {"323212", "232313", "323212", "232313", "323212", "232313", "323212", "232313", "323212"},
       {"32322.", "23233.", "32322.", "23233.", "32322.", "23233.", "32322.", "23233.", "32322."},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.Clicked);
    Start(1, 3, c.Before);
    ClickCell(c.Clicked, 9);
    EXPECT_EQ(Rows(), c.After);
    EXPECT_EQ(std::count(host.Samples.begin(), host.Samples.end(), 7), c.Closings);
  }
}

TEST_F(RizazTest, EmptyingTheWellClosesOnceAndEarnsTheBonus) {
  const struct { int K, Bonus; } cases[] = {{2, 33}, {3, 41}, {4, 47}, {5, 53}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "K = " << c.K);
    TRows rows = Empty(8);
    Put(rows, 1, 8, '1');
    Put(rows, 1, 9, '1');
    Start(2, c.K, rows);
    frame.TimeBonus = 0.0f;
    ClickCell(1, 9);
    EXPECT_EQ(host.Samples, (std::vector<int>{5, 6, 7, 17}));
    EXPECT_EQ(frame.Score(), 2 * c.K + c.Bonus);
    EXPECT_EQ(frame.State(), msSolved);
    EXPECT_EQ(frame.TimeBonus, 0.0f);
    EXPECT_EQ(frame.BonusClock, 0);
    EXPECT_EQ(host.Log.front(), "TimerOff");
    EXPECT_EQ(host.Log[1], "DoneDialog");
  }
}

// A pair of colour 1 beside four single bricks; the pair is worth 6 at t = 0.
TEST_F(RizazTest, LeftoverBricksCostSevenEachButNeverPushTheScoreBelowZero) {
  const struct { int Before, After; } cases[] = {{20, 0}, {22, 0}, {100, 78}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "score " << c.Before);
    Start(2, 3,
          {"........", "........", "........", "........", "........", "........", "........",
           "1.......", "12323..."});
    frame.Score() = c.Before;
    frame.TimeBonus = 0.0f;
    ClickCell(1, 9);
    EXPECT_EQ(frame.Score(), c.After);
    EXPECT_EQ(host.Samples, (std::vector<int>{5, 6, 7, 18}));
    EXPECT_EQ(frame.State(), msNoMoves);
    EXPECT_EQ(host.Log[1], "NoMoveDialog");
  }
}

TEST_F(RizazTest, AnyPressOnTheWellRunsTheEndTestAndFinishedBoardsIgnorePresses) {
  Start(1, 3, Checker(6));
  frame.Score() = 500;
  ClickCell(4, 4);  // a single brick on a board without any group
  EXPECT_EQ(frame.State(), msNoMoves);
  EXPECT_EQ(frame.Score(), 500 - 7 * 54);
  EXPECT_EQ(host.Samples, std::vector<int>{18});
  const TRows board = Rows();
  host.Samples.clear();
  for (uint8_t finished : {msNoMoves, msSolved}) {
    frame.State() = finished;
    ClickCell(1, 1);
    EXPECT_EQ(frame.State(), finished);
  }
  EXPECT_EQ(Rows(), board);
  EXPECT_TRUE(host.Samples.empty());
}

TEST_F(RizazTest, PaintCopiesEachSheetRegionToItsPlace) {
  const struct { int S, K; } cases[] = {{4, 5}, {1, 2}, {2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "S = " << c.S << ", K = " << c.K);
    frame.Canvas.Fill(Qt::white);
    Start(c.S, c.K);
    game.SetCell(2, 3, 0);
    game.Paint();
    const TSurface& canvas = frame.Canvas;
    EXPECT_EQ(BlockSource(canvas, 0, 0, 450, 20), QPoint(0, 0));
    EXPECT_EQ(SheetPos(canvas.Pixel(499, 332)), QPoint(499, 332));
    EXPECT_EQ(BlockSource(canvas, 451, 16, kCell, kCell), Tile(c.K));
    for (int a = 1; a <= game.Columns(); ++a)
      for (int b = 1; b <= 9; ++b) {
        const int v = game.Cell(a, b);
        ASSERT_EQ(CellSource(a, b), v == 0 ? EmptyWell(a, b) : SpriteOf(v)) << a << ", " << b;
      }
    // The frame: three pixels wide around the cells, nothing beyond.
    const int left = X0() - 3, right = X0() + 32 * game.Columns() + 2, top = 20, bottom = 313;
    for (int d = 0; d < 3; ++d) {
      EXPECT_EQ(canvas.Pixel(left + d, 100), qRgb(0, 0, 0));
      EXPECT_EQ(canvas.Pixel(right - d, 100), qRgb(0, 0, 0));
      EXPECT_EQ(canvas.Pixel(200, top + d), qRgb(0, 0, 0));
      EXPECT_EQ(canvas.Pixel(200, bottom - d), qRgb(0, 0, 0));
    }
    EXPECT_EQ(canvas.Pixel(left, top), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.Pixel(right, bottom), qRgb(0, 0, 0));
    EXPECT_EQ(SheetPos(canvas.Pixel(left - 1, 100)), QPoint(left - 1, 100));
    EXPECT_EQ(SheetPos(canvas.Pixel(right + 1, 100)), QPoint(right + 1, 100));
    EXPECT_EQ(SheetPos(canvas.Pixel(200, top - 1)), QPoint(200, top - 1));
    EXPECT_EQ(SheetPos(canvas.Pixel(200, bottom + 1)), QPoint(200, bottom + 1));
  }
}

TEST_F(RizazTest, BricksAboveAGapFallOneAfterTheOtherNotRowByRow) {
  TRows rows = Checker(6);
  Put(rows, 1, 1, '2');
  Put(rows, 1, 2, '3');
  for (int b = 3; b <= 9; ++b) Put(rows, 1, b, '1');
  Start(1, 3, rows);
  game.Paint();
  int frameNo = 0;
  host.OnWait = [&](uint32_t ms) {
    if (ms != 1) return;
    ++frameNo;
    // The lower brick lands (7 rows, 14 frames) before the upper one leaves its cell.
    if (frameNo <= 14) {
      EXPECT_EQ(CellSource(1, 1), SpriteOf(2)) << "frame " << frameNo;
    }
  };
  ClickCell(1, 9);
  EXPECT_EQ(frameNo, 28);
  EXPECT_EQ(game.Cell(1, 9), 3);
  EXPECT_EQ(game.Cell(1, 8), 2);
}

TEST_F(RizazTest, PressesOutsideTheWellDoNotRunTheEndTest) {
  Start(1, 3, Checker(6));  // no group anywhere: any press inside would end the board
  const QPoint outside[] = {
      {X0() - 1, 100}, {X0() + 6 * 32, 100}, {100, 22}, {100, 23 + 9 * 32}, {-5, -5}};
  for (const QPoint& p : outside) {
    game.Click(p.x(), p.y());
    EXPECT_EQ(frame.State(), msFresh) << p.x() << "," << p.y();
  }
  EXPECT_TRUE(host.Samples.empty());
  EXPECT_TRUE(host.Log.empty());
}

TEST_F(RizazTest, EveryRemovalAndUndoLeavesTheWholeWellRedrawn) {
  // Column 2 goes and closes; the last column's place must then show the empty well.
  Start(1, 3,
        {"313212", "212313", "313212", "212313", "313212", "212313", "313212", "212313", "313212"});
  game.Paint();
  ClickCell(2, 9);
  EXPECT_EQ(game.Cell(6, 9), 0);
  ExpectCanvasShowsTheBoard();
  game.Undo();
  EXPECT_EQ(game.Cell(2, 9), 1);
  ExpectCanvasShowsTheBoard();
}

TEST_F(RizazTest, EndOfTheBoardEmptiesTheTimeBar) {
  Start(1, 3, Checker(6));
  frame.TimeBonus = 1.0f;
  frame.TimeBarPaint();
  ASSERT_EQ(frame.TimeBar.Pixel(5, 0), qRgb(255, 0, 0));
  ClickCell(3, 3);
  EXPECT_EQ(frame.State(), msNoMoves);
  EXPECT_EQ(frame.TimeBar.Pixel(5, 0), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace qdro
