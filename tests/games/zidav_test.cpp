#include "games/zidav.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "probesheet.h"
#include "recordinghost.h"
#include "referencelcg.h"
#include "shell/frame.h"

namespace qdro {
namespace {

using TRows = std::vector<std::string>;  // rows top first; '.' empty, '1'..'7' a plate

constexpr int kCell = 35;

// A push as the player means it: which way the plate should go.
enum class TDir { Left, Right, Up, Down };

QPoint Step(TDir d) {
  switch (d) {
    case TDir::Left: return {-1, 0};
    case TDir::Right: return {1, 0};
    case TDir::Up: return {0, -1};
    case TDir::Down: return {0, 1};
  }
  return {};
}

const char* Name(TDir d) {
  switch (d) {
    case TDir::Left: return "left";
    case TDir::Right: return "right";
    case TDir::Up: return "up";
    case TDir::Down: return "down";
  }
  return "";
}

QPoint PlateOrigin(int colour) { return {500, kCell * (colour - 1)}; }

class ZidavTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame.CurrentMode = gmZidav;
    frame.BoardSheet = ProbeSheet(535, 333);
    frame.RandomState = 4711;
  }

  // Deals a square as wide as the rows, lays them on it and paints it, fresh and
  // at score 0 with nothing recorded yet.
  void Start(const TRows& rows) {
    frame.Settings.smode = static_cast<int>(rows.size());
    game.Reinit();
    frame.State() = msFresh;
    frame.Score() = 0;
    ASSERT_EQ(game.Size(), static_cast<int>(rows.size()));
    for (int row = 0; row < game.Size(); ++row) {
      ASSERT_EQ(static_cast<int>(rows[row].size()), game.Size());
      for (int col = 0; col < game.Size(); ++col) {
        const char c = rows[row][col];
        game.SetCell(col, row, c == '.' ? 0 : c - '0');
      }
    }
    game.Paint();
    host.Samples.clear();
    host.Waits.clear();
    host.Log.clear();
    host.Offers.clear();
  }

  TRows Rows() const {
    TRows rows(game.Size(), std::string(game.Size(), '.'));
    for (int row = 0; row < game.Size(); ++row)
      for (int col = 0; col < game.Size(); ++col) {
        if (game.Cell(col, row) != 0) rows[row][col] = static_cast<char>('0' + game.Cell(col, row));
      }
    return rows;
  }

  QPoint CellPos(int col, int row) const {
    const int n = game.Size();
    return {190 - 17 * n + kCell * col, 166 - 17 * n + kCell * row};
  }

  // Presses the plate on the side opposite the push, halfway along that side.
  void Push(int col, int row, TDir d) {
    const QPoint press = CellPos(col, row) + QPoint(17, 17) - Step(d) * 12;
    game.Click(press.x(), press.y());
  }

  // Where a cell of the canvas was copied from in one piece.
  QPoint CellSource(int col, int row) const {
    const QPoint at = CellPos(col, row);
    return BlockSource(frame.Canvas, at.x(), at.y(), kCell, kCell);
  }

  // What the cell must show for its content: the plate, or the background at its place.
  QPoint Shown(int col, int row) const {
    const int v = game.Cell(col, row);
    return v == 0 ? CellPos(col, row) : PlateOrigin(v);
  }

  void ExpectCellsShowTheBoard() const {
    for (int col = 0; col < game.Size(); ++col)
      for (int row = 0; row < game.Size(); ++row)
        EXPECT_EQ(CellSource(col, row), Shown(col, row)) << "cell " << col << ", " << row;
  }

  TRecordingHost host;
  TFrame frame{host};
  Zidav game{frame};
};

TEST_F(ZidavTest, DealStoresTheSeedThenFillsEveryCellColumnByColumn) {
  for (int n : {4, 6, 8}) {
    SCOPED_TRACE(testing::Message() << "size " << n);
    frame.Settings.smode = n;
    frame.RandomState = 0xdeadbeef + n;
    game.Reinit();
    TReferenceLcg lcg{0xdeadbeef + n};
    EXPECT_EQ(frame.ModeSeed[gmZidav], lcg.State);
    ASSERT_EQ(game.Size(), n);
    for (int col = 0; col < n; ++col)
      for (int row = 0; row < n; ++row)
        ASSERT_EQ(game.Cell(col, row), static_cast<int>(lcg.Below(7)) + 1) << col << ", " << row;
    EXPECT_EQ(frame.RandomState, lcg.State);
  }
}

// The board's place for every size; around it the background, in it every cell.
TEST_F(ZidavTest, PaintPlacesTheBoardByItsSize) {
  const struct {
    int N, X, Y;
  } cases[] = {{4, 122, 98}, {5, 105, 81}, {6, 88, 64}, {7, 71, 47}, {8, 54, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.N);
    frame.Canvas.Fill(Qt::white);
    TRows rows(c.N, std::string(c.N, '1'));
    for (int i = 0; i < c.N; ++i) rows[i][i] = static_cast<char>('1' + i % 7);
    rows[c.N - 1][0] = '.';
    Start(rows);
    EXPECT_EQ(CellPos(0, 0), QPoint(c.X, c.Y));
    ExpectCellsShowTheBoard();
    const TSurface& canvas = frame.Canvas;
    const int edge = kCell * c.N;
    EXPECT_EQ(BlockSource(canvas, 0, 0, 500, c.Y), QPoint(0, 0));
    EXPECT_EQ(BlockSource(canvas, 0, c.Y, c.X, edge), QPoint(0, c.Y));
    EXPECT_EQ(BlockSource(canvas, c.X + edge, c.Y, 500 - c.X - edge, edge),
              QPoint(c.X + edge, c.Y));
    EXPECT_EQ(BlockSource(canvas, 0, c.Y + edge, 500, 333 - c.Y - edge), QPoint(0, c.Y + edge));
  }
}

int Complement(int c) { return (c + 2) % 6 + 1; }

// The tables against the wheel they come from: 1..6 round a cycle, 7 outside it.
TEST(ZidavTables, EveryPairFollowsTheColourWheel) {
  for (int a = 1; a <= 7; ++a) {
    EXPECT_EQ(Zidav::MoveClass[a][0], 0) << a << " onto an empty cell";
    for (int b = 1; b <= 7; ++b) {
      int mix = -1, cls = 0;
      const int steps = (b - a + 6) % 6;  // forward round the wheel
      if (a == b) {
        mix = 0, cls = 1;
      } else if (a == 7) {
        mix = Complement(b), cls = 3;
      } else if (b == 7) {
        mix = Complement(a), cls = 3;
      } else if (steps == 3) {
        mix = 7, cls = 3;
      } else if (steps == 2 || steps == 4) {
        mix = (steps == 2 ? a : b) % 6 + 1, cls = 2;
      }
      EXPECT_EQ(Zidav::MixTable[a][b], mix) << a << " onto " << b;
      EXPECT_EQ(Zidav::MoveClass[a][b], cls) << a << " onto " << b;
    }
  }
}

// Plate a at (1, 1) is pushed right onto b at (2, 1); the 4 x 4 square is
// otherwise 1 and 2 in a checker (which never move), with a pair of 3s that
// keeps the board going.
TRows PushRightOnto(int a, int b) {
  TRows rows{"1212", "2121", "1212", "3321"};
  rows[1][1] = static_cast<char>('0' + a);
  rows[1][2] = static_cast<char>('0' + b);
  return rows;
}

TEST_F(ZidavTest, MovesMixOrVanishAndScoreByClassAndTimeBonus) {
  const struct {
    int A, B;
    float T;
    int Points, Result, Sound;
  } cases[] = {
      {2, 2, 1.0f, 60, 0, 15}, {2, 2, 0.5f, 53, 0, 15}, {7, 7, 0.0f, 45, 0, 15},
      {1, 3, 1.0f, 18, 2, 14}, {1, 3, 0.5f, 17, 2, 14}, {6, 4, 0.0f, 16, 5, 14},
      {1, 4, 1.0f, 15, 7, 14}, {1, 4, 0.5f, 14, 7, 14}, {1, 4, 0.0f, 13, 7, 14},
      {1, 7, 1.0f, 15, 4, 14}, {7, 5, 1.0f, 15, 2, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.A << " onto " << c.B << " at t = " << c.T);
    Start(PushRightOnto(c.A, c.B));
    frame.Score() = 1000;
    frame.TimeBonus = c.T;
    frame.BonusClock = 7;
    Push(1, 1, TDir::Right);
    TRows after = PushRightOnto(c.A, c.B);
    after[1][1] = '.';
    after[1][2] = c.Result == 0 ? '.' : static_cast<char>('0' + c.Result);
    EXPECT_EQ(Rows(), after);
    EXPECT_EQ(frame.Score(), 1000 + c.Points);
    EXPECT_EQ(host.Samples, std::vector<int>{c.Sound});
    EXPECT_EQ(host.Waits, std::vector<uint32_t>(10, 50));
    EXPECT_EQ(frame.BonusClock, 1);
    EXPECT_EQ(frame.TimeBonus, c.T);
    EXPECT_EQ(frame.State(), msPlaying);
    EXPECT_TRUE(host.Log.empty());
    EXPECT_EQ(CellSource(1, 1), Shown(1, 1));
    EXPECT_EQ(CellSource(2, 1), Shown(2, 1));
  }
}

// The nudge as the rules draw it: the background, then the plate one pixel
// towards the push, cut to its cell.
QPoint NudgeSource(QPoint cell, int colour, TDir d, QPoint pixel) {
  const QPoint p = pixel - cell;
  const QPoint shifted = p - Step(d);
  if (shifted.x() < 0 || shifted.x() >= kCell || shifted.y() < 0 || shifted.y() >= kCell)
    return pixel;
  return PlateOrigin(colour) + shifted;
}

// Colour 1 at (1, 1) with 2 to its right, 6 to its left, an empty cell below;
// the corner plates (0, 0) and (3, 3) push over the edge. A pair of 3s keeps the
// board going.
TEST_F(ZidavTest, RefusedPushesNudgeThePlateAndChangeOnlyTheState) {
  const TRows board{"4..5", "6125", "4.33", "5445"};
  const struct {
    int Col, Row;
    TDir Dir;
    const char* What;
  } cases[] = {
      {1, 1, TDir::Right, "onto 2"},     {1, 1, TDir::Left, "onto 6"},
      {1, 1, TDir::Down, "onto empty"},  {0, 0, TDir::Left, "left edge"},
      {0, 0, TDir::Up, "top edge"},      {3, 3, TDir::Right, "right edge"},
      {3, 3, TDir::Down, "bottom edge"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Start(board);
    frame.Score() = 77;
    frame.BonusClock = 4;
    const QPoint cell = CellPos(c.Col, c.Row);
    const int colour = game.Cell(c.Col, c.Row);
    int nudges = 0;
    host.OnWait = [&](uint32_t) {
      ++nudges;
      for (int y = cell.y(); y < cell.y() + kCell; ++y)
        for (int x = cell.x(); x < cell.x() + kCell; ++x)
          ASSERT_EQ(SheetPos(frame.Canvas.Pixel(x, y)), NudgeSource(cell, colour, c.Dir, {x, y}))
              << x << ", " << y;
    };
    Push(c.Col, c.Row, c.Dir);
    host.OnWait = nullptr;
    EXPECT_EQ(nudges, 1);
    EXPECT_EQ(host.Samples, std::vector<int>{16});
    EXPECT_EQ(host.Waits, std::vector<uint32_t>{100});
    EXPECT_EQ(Rows(), board);
    EXPECT_EQ(frame.Score(), 77);
    EXPECT_EQ(frame.BonusClock, 4);
    EXPECT_EQ(frame.State(), msPlaying);
    ExpectCellsShowTheBoard();
  }
}

// A strip of a slide frame: a board rectangle and where its pixels come from:
// a plate with the offset into it, or the background (colour 0) at its place.
struct TStrip {
  QRect At;
  int Colour;
  QPoint From;
};

// The three strips of frame s (pixels moved) as the rules list them, for plate
// a moving from cell (x0, y0) with r the target's content afterwards.
std::vector<TStrip> SlideStrips(TDir d, int s, int a, int r, int x0, int y0) {
  switch (d) {
    case TDir::Left:
      return {{{x0 - s, y0, s, 35}, r, {0, 0}},
              {{x0, y0, 35 - s, 35}, a, {s, 0}},
              {{x0 + 35 - s, y0, s, 35}, 0, {}}};
    case TDir::Right:
      return {{{x0, y0, s, 35}, 0, {}},
              {{x0 + s, y0, 35 - s, 35}, a, {0, 0}},
              {{x0 + 35, y0, s, 35}, r, {35 - s, 0}}};
    case TDir::Up:
      return {{{x0, y0 - s, 35, s}, r, {0, 0}},
              {{x0, y0, 35, 35 - s}, a, {0, s}},
              {{x0, y0 + 35 - s, 35, s}, 0, {}}};
    case TDir::Down:
      return {{{x0, y0, 35, s}, 0, {}},
              {{x0, y0 + s, 35, 35 - s}, a, {0, 0}},
              {{x0, y0 + 35, 35, s}, r, {0, 35 - s}}};
  }
  return {};
}

// Plate 1 in the middle of a 5 x 5 square; the neighbour in the push direction
// is 3 (giving 2) or 1 (both vanish); the rest is a checker of 1 and 2 with a
// pair of 5s that keeps the board going.
TEST_F(ZidavTest, EachSlideShowsTenFramesOfThreePixelsEach) {
  for (TDir d : {TDir::Left, TDir::Right, TDir::Up, TDir::Down}) {
    for (int b : {3, 1}) {
      const int r = b == 1 ? 0 : 2;
      SCOPED_TRACE(testing::Message() << Name(d) << " onto " << b);
      TRows rows{"55121", "21212", "12121", "21212", "12121"};
      const QPoint to = QPoint(2, 2) + Step(d);
      rows[to.y()][to.x()] = static_cast<char>('0' + b);
      Start(rows);
      const QPoint source = CellPos(2, 2);
      const QPoint target = CellPos(to.x(), to.y());
      int frameNo = 0;
      host.OnWait = [&](uint32_t) {
        ++frameNo;
        const std::vector<TStrip> strips =
            SlideStrips(d, 3 * frameNo, 1, r, source.x(), source.y());
        // Both cells as they were, then the strips over them.
        for (const QPoint& cell : {source, target}) {
          for (int y = cell.y(); y < cell.y() + kCell; ++y)
            for (int x = cell.x(); x < cell.x() + kCell; ++x) {
              QPoint want = PlateOrigin(cell == source ? 1 : b) + QPoint(x, y) - cell;
              for (const TStrip& strip : strips) {
                if (!strip.At.contains(x, y)) continue;
                want = strip.Colour == 0 ? QPoint(x, y)
                                         : PlateOrigin(strip.Colour) + strip.From + QPoint(x, y) -
                                               strip.At.topLeft();
              }
              ASSERT_EQ(SheetPos(frame.Canvas.Pixel(x, y)), want)
                  << "frame " << frameNo << " at " << x << ", " << y;
            }
        }
      };
      Push(2, 2, d);
      host.OnWait = nullptr;
      EXPECT_EQ(frameNo, 10);
      EXPECT_EQ(game.Cell(2, 2), 0);
      EXPECT_EQ(game.Cell(to.x(), to.y()), r);
      ExpectCellsShowTheBoard();
    }
  }
}

// A 4 x 4 square of plates of colour 1 at (122, 98): a push inside the square
// empties the pressed cell and its neighbour, one over the edge is refused.
TEST_F(ZidavTest, PressesPushThePlateAwayFromThePressedSide) {
  const struct {
    int X, Y;
    int Col, Row;
    TDir Dir;
  } cases[] = {
      {122, 98, 0, 0, TDir::Down},    // 17 left and 17 above the centre
      {157, 133, 1, 1, TDir::Down},   // top left corner
      {191, 133, 1, 1, TDir::Down},   // top right corner
      {157, 167, 1, 1, TDir::Up},     // bottom left corner
      {191, 167, 1, 1, TDir::Up},     // bottom right corner
      {174, 150, 1, 1, TDir::Up},     // the centre
      {184, 152, 1, 1, TDir::Left},   // 10 right, 2 below
      {176, 160, 1, 1, TDir::Up},     // 2 right, 10 below
      {157, 150, 1, 1, TDir::Right},  // left edge, middle
      {158, 133, 1, 1, TDir::Down},   // ex -16, ey -17
      {157, 134, 1, 1, TDir::Right},  // ex -17, ey -16
      {191, 149, 1, 1, TDir::Left},   // right edge, one above the middle
      {174, 133, 1, 1, TDir::Down},   // top edge, middle
      {261, 237, 3, 3, TDir::Up},     // the last pixel of the square
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.X << ", " << c.Y);
    Start(TRows(4, "1111"));
    game.Click(c.X, c.Y);
    TRows want(4, "1111");
    want[c.Row][c.Col] = '.';
    const QPoint to = QPoint(c.Col, c.Row) + Step(c.Dir);
    want[to.y()][to.x()] = '.';
    EXPECT_EQ(Rows(), want);
    EXPECT_EQ(frame.State(), msPlaying);
  }
}

TEST_F(ZidavTest, PressesBesideTheSquareOnEmptyCellsOrOnAFinishedBoardAreIgnored) {
  const struct {
    int X, Y;
    uint8_t State;
  } cases[] = {
      {121, 150, msFresh},  {150, 97, msFresh},    {262, 150, msFresh}, {150, 238, msFresh},
      {-5, -5, msFresh},    {499, 332, msFresh},   {170, 150, msFresh},  // (1, 1) is empty
      {130, 110, msSolved}, {130, 110, msNoMoves},
  };
  const TRows board{"1111", "1.11", "1111", "1111"};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "press at " << c.X << ", " << c.Y << " in state " << int(c.State));
    Start(board);
    frame.State() = c.State;
    game.Click(c.X, c.Y);
    EXPECT_EQ(Rows(), board);
    EXPECT_EQ(frame.State(), c.State);
    EXPECT_TRUE(host.Samples.empty());
    EXPECT_TRUE(host.Waits.empty());
    EXPECT_TRUE(host.Log.empty());
  }
}

// The top-left plate is pushed right at t = 0; Sound is what that push plays.
TEST_F(ZidavTest, TheBoardEndsWhenNoPlateCanMove) {
  const struct {
    const char* What;
    TRows Board;
    int Before, Sound;
    bool Solved;
    int32_t After;
  } cases[] = {
      // 1 and 2 next to each other never move: the refused press ends the board.
      {"fresh board without a move", {"1212", "2121", "1212", "2121"}, 0, 16, false, 0},
      {"the last two plates vanish", {"11..", "....", "....", "...."}, 100, 15, true, 145},
      {"four plates left", {"11..", "....", "....", "1212"}, 100, 15, false, 145 - 108},
      {"the penalty floors at 0", {"11..", "....", "....", "1212"}, 50, 15, false, 0},
      {"a merge leaves one plate", {"13..", "....", "....", "...."}, 10, 14, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Start(c.Board);
    frame.Score() = c.Before;
    frame.TimeBonus = 0.0f;
    frame.BonusClock = 3;
    Push(0, 0, TDir::Right);
    EXPECT_EQ(frame.Score(), c.After);
    EXPECT_EQ(frame.State(), c.Solved ? msSolved : msNoMoves);
    EXPECT_EQ(host.Samples, (std::vector<int>{c.Sound, c.Solved ? 17 : 18}));
    EXPECT_EQ(frame.TimeBonus, 0.0f);
    EXPECT_EQ(frame.BonusClock, 0);
    ASSERT_GE(host.Log.size(), 3u);
    EXPECT_EQ(host.Log[0], "TimerOff");
    EXPECT_EQ(host.Log[1], c.Solved ? "DoneDialog" : "NoMoveDialog");
    EXPECT_EQ(host.Offers, std::vector<int32_t>{-c.After});
  }
}

}  // namespace
}  // namespace qdro
