#include "games/devazo.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

#include "recordinghost.h"
#include "shell/frame.h"

namespace qdro {
namespace {

// Rows top first: '1'..'5' a cell holding that many pills, 'a'..'e' a cell
// emptied after 1..5 pills.
using TRows = std::vector<std::string>;

// Every 1:1 copy of a tile or the background keeps its sheet position in the
// pixel (bit 7 of blue set), so any canvas pixel tells where it came from. The
// DEVAZO's pictures and masks are the exception: frame g is a solid square of
// its own colour in the top-left 16 x 16 quadrant, black elsewhere, over a mask
// black under that quadrant and white elsewhere, so AND-then-OR leaves the
// quadrant in the picture's colour and the rest of the cell as it was.
constexpr int kQuadrant = 16;
QRgb DevazoColour(int g) { return qRgb(0x40 + g, 0x33, 0x11); }

TSurface ProbeSheet() {
  QImage image(512, 429, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const bool quadrant = x % 32 < kQuadrant && (y - 365) % 32 < kQuadrant;
      if (y >= 397) {
        line[x] = quadrant ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
      } else if (y >= 365) {
        line[x] = quadrant ? DevazoColour(x / 32) : qRgb(0, 0, 0);
      } else {
        line[x] = qRgb(x & 0xff, y & 0xff, 0x80 | (x >> 8) | ((y >> 8) << 2));
      }
    }
  }
  return TSurface(image);
}

QPoint SheetPos(QRgb p) {
  if ((qBlue(p) & 0x80) == 0) return {-1, -1};
  return {qRed(p) | ((qBlue(p) & 3) << 8), qGreen(p) | (((qBlue(p) >> 2) & 1) << 8)};
}

bool IsDevazo(QRgb p) { return qGreen(p) == 0x33 && qBlue(p) == 0x11; }

// Where the DEVAZO's quadrant shows on the canvas, how many pixels it covers
// and in which frame.
struct TSeen {
  QRect Area;
  int Pixels = 0;
  int Frame = -1;
};

TSeen FindDevazo(const TSurface& canvas) {
  TSeen seen;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      const QRgb p = canvas.Pixel(x, y);
      if (!IsDevazo(p)) continue;
      seen.Area |= QRect(x, y, 1, 1);
      ++seen.Pixels;
      seen.Frame = qRed(p) - 0x40;
    }
  }
  return seen;
}

// The bounding box of every pixel that is no longer magenta.
QRect Changed(const TSurface& canvas) {
  QRect changed;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != QColor(Qt::magenta).rgb()) changed |= QRect(x, y, 1, 1);
  return changed;
}

int Value(char c) { return c >= 'a' ? -(c - 'a' + 1) : c - '0'; }

// The generator as the rules use it, written out separately to pin the order
// of the draws.
struct TLcg {
  uint32_t State;
  uint32_t Below(uint32_t n) {
    State = State * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(State) * n) >> 32);
  }
};

// Size 1 unless a test says otherwise: 7 x 5 cells from (88, 86).
const TRows kAllOnes(5, "1111111");

class DevazoTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame.CurrentMode = gmDevazo;
    frame.BoardSheet = ProbeSheet();
    frame.RandomState = 4711;
  }

  // Deals a field of size s, then lays the rows and the DEVAZO's place on it.
  void Start(int s, const TRows& rows = {}, QPoint pos = {-1, -1}) {
    frame.Settings.tmode = s;
    game.Reinit();
    frame.State() = msFresh;
    if (!rows.empty()) Load(rows);
    if (pos.x() >= 0) game.SetPos(pos.x(), pos.y());
    host.Samples.clear();
    host.Log.clear();
  }

  void Load(const TRows& rows) {
    ASSERT_EQ(static_cast<int>(rows.size()), game.Rows());
    for (int b = 0; b < game.Rows(); ++b) {
      ASSERT_EQ(static_cast<int>(rows[b].size()), game.Columns());
      for (int a = 0; a < game.Columns(); ++a) game.SetCell(a, b, Value(rows[b][a]));
    }
  }

  TRows Rows() const {
    TRows rows(game.Rows(), std::string(game.Columns(), ' '));
    for (int b = 0; b < game.Rows(); ++b)
      for (int a = 0; a < game.Columns(); ++a) {
        const int v = game.Cell(a, b);
        rows[b][a] = static_cast<char>(v > 0 ? '0' + v : 'a' - v - 1);
      }
    return rows;
  }

  QPoint Pos() const { return {game.Column(), game.Row()}; }
  QPoint Dir() const { return {game.Dx(), game.Dy()}; }
  QPoint Target() const { return {game.TargetColumn(), game.TargetRow()}; }
  int32_t Score() const { return frame.ModeScore[gmDevazo]; }
  uint8_t State() const { return frame.ModeState[gmDevazo]; }
  QRect CellRect(int a, int b) const { return {game.Left() + 32 * a, game.Top() + 32 * b, 32, 32}; }

  // Ticks until the roll ends; returns how many it took.
  int Roll() {
    int ticks = 0;
    while (game.Moving() && ticks < 1000) {
      game.Tick();
      ++ticks;
    }
    return ticks;
  }

  // The sounds so far without the beat, which the timer plays whatever happens.
  std::vector<int> Sounds() const {
    std::vector<int> sounds;
    for (int n : host.Samples)
      if (n != static_cast<int>(TSound::DevazoBeat)) sounds.push_back(n);
    return sounds;
  }

  // Every pixel of the cell is its tile, or the DEVAZO where it stands.
  void ExpectCellShowsTile(int a, int b) const {
    const QRect r = CellRect(a, b);
    const QPoint tile(32 * (game.Cell(a, b) > 0 ? game.Cell(a, b) + 6 : -game.Cell(a, b)), 333);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const QRgb p = frame.Canvas.Pixel(r.x() + x, r.y() + y);
        if (IsDevazo(p)) continue;
        ASSERT_EQ(SheetPos(p), tile + QPoint(x, y))
            << "cell " << a << "," << b << " at " << x << "," << y;
      }
  }

  TRecordingHost host;
  TFrame frame{host};
  Devazo game{frame};
};

TEST_F(DevazoTest, DealDrawsColumnsThenThePlaceThenItsOwnCellAndStoresTheSeedFirst) {
  frame.RandomState = 0xdeadbeef;
  Start(3);
  TLcg lcg{0xdeadbeef};
  EXPECT_EQ(frame.ModeSeed[gmDevazo], 0xdeadbeefu);
  ASSERT_EQ(game.Columns(), 11);
  ASSERT_EQ(game.Rows(), 9);
  std::vector<int> dealt;
  for (int a = 0; a < 11; ++a)
    for (int b = 0; b < 9; ++b) {
      uint32_t v = lcg.Below(5) + 1;
      if (v == 5) v = lcg.Below(5) + 1;
      dealt.push_back(static_cast<int>(v));
    }
  const int pc = static_cast<int>(lcg.Below(11));
  const int pr = static_cast<int>(lcg.Below(9));
  dealt[pc * 9 + pr] = static_cast<int>(lcg.Below(5)) + 1;  // no second draw here
  EXPECT_EQ(Pos(), QPoint(pc, pr));
  for (int a = 0; a < 11; ++a)
    for (int b = 0; b < 9; ++b) ASSERT_EQ(game.Cell(a, b), dealt[a * 9 + b]) << a << "," << b;
  EXPECT_EQ(frame.RandomState, lcg.State);
}

TEST_F(DevazoTest, EveryDealClearsScoreClockAndRollAndShowsTheBoxes) {
  Start(1, kAllOnes, {3, 2});
  game.KeyDown(39);
  ASSERT_TRUE(game.Moving());
  frame.ModeScore[gmDevazo] = 50;
  frame.BonusClock = 7;
  const uint64_t box = frame.ScoreBox.Changes();
  const uint64_t bar = frame.TimeBar.Changes();
  game.Reinit();
  EXPECT_EQ(Score(), 0);
  EXPECT_EQ(frame.BonusClock, 0);
  EXPECT_FALSE(game.Moving());
  EXPECT_GT(frame.ScoreBox.Changes(), box);
  EXPECT_GT(frame.TimeBar.Changes(), bar);
}

TEST_F(DevazoTest, GeometryAndPillCountsFollowTheSize) {
  const struct {
    int S, N, M, X0, Y0;
  } cases[] = {{1, 7, 5, 88, 86}, {2, 9, 7, 56, 54}, {3, 11, 9, 24, 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "S = " << c.S);
    Start(c.S);
    EXPECT_EQ(game.Columns(), c.N);
    EXPECT_EQ(game.Rows(), c.M);
    EXPECT_EQ(game.Left(), c.X0);
    EXPECT_EQ(game.Top(), c.Y0);
    // Over many deals every count 1..S+2 comes up, and nothing else.
    std::vector<int> seen(8, 0);
    for (int deal = 0; deal < 30; ++deal) {
      game.NewBoard();
      for (int a = 0; a < c.N; ++a)
        for (int b = 0; b < c.M; ++b) {
          const int v = game.Cell(a, b);
          ASSERT_TRUE(v >= 1 && v <= c.S + 2) << v;
          ++seen[v];
        }
    }
    for (int v = 1; v <= c.S + 2; ++v) EXPECT_GT(seen[v], 0) << v;
    // The top count is drawn twice before it stays: about 1/P of the others.
    EXPECT_LT(seen[c.S + 2] * 2, seen[1]);
  }
}

// Size 1 (7 x 5), every cell holding one pill except the neighbour that is set.
TEST_F(DevazoTest, AMoveNeedsANeighbourWithPillsAndItsRollToEndOnTheField) {
  const struct {
    QPoint Pos;
    int Dx, Dy;
    char Neighbour;
    bool Allowed;
  } cases[] = {
      {{3, 2}, 1, 0, '3', true},    // lands on the last column
      {{4, 2}, 1, 0, '3', false},   // only two cells left that way
      {{4, 2}, 1, 0, '2', true},    // just fits
      {{6, 2}, 1, 0, '1', false},   // no neighbour at all
      {{0, 0}, -1, 0, '1', false},  // nor to the left
      {{0, 0}, 0, -1, '1', false},  // nor above
      {{3, 2}, 0, -1, '2', true},   // to row 0
      {{3, 2}, 0, -1, '3', false},  // beyond row 0
      {{3, 2}, 0, 1, '2', true},    // to row 4
      {{3, 2}, 0, 1, '3', false},   // beyond row 4
      {{3, 2}, -1, 0, '3', true},   // to column 0
      {{3, 2}, -1, 0, 'a', false},  // emptied: closed, whatever lies beyond
      {{3, 2}, -1, 0, 'b', false},  // emptied after 2, though 2 would fit
      {{3, 2}, 0, 1, 'a', false},   // emptied below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.Pos.x() << "," << c.Pos.y() << " towards " << c.Dx
                                    << "," << c.Dy << " past " << c.Neighbour);
    TRows rows = kAllOnes;
    const int a = c.Pos.x() + c.Dx;
    const int b = c.Pos.y() + c.Dy;
    if (a >= 0 && a < 7 && b >= 0 && b < 5) rows[b][a] = c.Neighbour;
    Start(1, rows, c.Pos);
    EXPECT_EQ(game.CanMove(c.Dx, c.Dy), c.Allowed);
  }
  Start(1, {"1111111", "1111111", "1d1e111", "1111111", "1111111"}, {2, 2});
  EXPECT_EQ(game.CountMoves(), 2);  // left and right closed, up and down open
}

TEST_F(DevazoTest, ARefusedMoveOnlySoundsAndPutsTheFieldInPlay) {
  TRows rows = kAllOnes;
  rows[2][5] = '3';
  Start(1, rows, {4, 2});
  frame.ModeScore[gmDevazo] = 20;
  game.KeyDown(39);
  EXPECT_EQ(Sounds(), std::vector<int>{4});
  EXPECT_EQ(State(), msPlaying);
  EXPECT_FALSE(game.Moving());
  EXPECT_EQ(Pos(), QPoint(4, 2));
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Score(), 20);
  game.Tick();
  EXPECT_EQ(Pos(), QPoint(4, 2));
  // No move was started on this field, so there is nothing to undo either.
  frame.ModeScore[gmDevazo] = 99;
  game.Undo();
  EXPECT_EQ(Score(), 99);
}

TEST_F(DevazoTest, RollScoresAndEmptiesEveryCellItEntersOneCellPerEightTicks) {
  Start(1, {"1111111", "1111111", "1312111", "1111111", "1111111"}, {0, 2});
  frame.ModeScore[gmDevazo] = 5;
  game.KeyDown(39);
  EXPECT_TRUE(game.Moving());
  EXPECT_EQ(Target(), QPoint(3, 2));
  for (int tick = 1; tick <= 24; ++tick) {
    game.Tick();
    EXPECT_EQ(Pos(), QPoint(tick / 8, 2)) << tick;
    EXPECT_EQ(game.Offset(), tick % 8 * 4) << tick;
    EXPECT_EQ(game.Moving(), tick < 24) << tick;
  }
  EXPECT_EQ(Score(), 5 + 33 + 11 + 22);
  EXPECT_EQ(Rows(), (TRows{"1111111", "1111111", "1cab111", "1111111", "1111111"}));
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(State(), msPlaying);
  EXPECT_TRUE(host.Log.empty());
}

// 4 + 33 = 37, - 22 = 15, - 22 would be -7: the score stops at 0, and the two
// emptied cells are refilled.
TEST_F(DevazoTest, RollingOverEmptiedCellsChargesThemAndTheScoreStopsAtZero) {
  Start(1, {"1111111", "1111111", "13bb111", "1111111", "1111111"}, {0, 2});
  frame.ModeScore[gmDevazo] = 4;
  game.KeyDown(39);
  std::vector<int32_t> scores;
  while (game.Moving()) {
    game.Tick();
    if (game.Offset() == 0) scores.push_back(Score());
  }
  EXPECT_EQ(scores, (std::vector<int32_t>{37, 15, 0}));
  EXPECT_EQ(Rows(), (TRows{"1111111", "1111111", "1c22111", "1111111", "1111111"}));
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 3, 3}));
}

TEST_F(DevazoTest, TheGameEndsOnlyAtRestWithAllFourDirectionsClosed) {
  // From (0, 0) one cell to the right: there the left and right neighbours are
  // emptied, above is the edge and the 5 below overshoots it.
  Start(1, {"a1b1111", "1511111", "1111111", "1111111", "1111111"}, {0, 0});
  game.KeyDown(39);
  EXPECT_EQ(Roll(), 8);
  EXPECT_EQ(game.CountMoves(), 0);
  EXPECT_EQ(State(), msNoMoves);
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 18}));
  EXPECT_EQ(host.Log, (std::vector<std::string>{"TimerOff", "NoMoveDialog", "Highscore -11",
                                                "ChangeMessages", "TimerOn"}));
  // Afterwards every direction is refused, Undo does nothing and the beat goes on.
  host.Samples.clear();
  for (uint16_t key : {37, 38, 39, 40}) game.KeyDown(key);
  EXPECT_EQ(host.Samples, (std::vector<int>{4, 4, 4, 4}));
  game.Undo();
  EXPECT_EQ(Pos(), QPoint(1, 0));
  EXPECT_EQ(Score(), 11);
  host.Samples.clear();
  for (int i = 0; i < 16; ++i) game.Tick();
  EXPECT_EQ(host.Samples, std::vector<int>{1});

  // Passing through a place where all four are closed ends nothing.
  Start(1, {"a111111", "2e11111", "e111111", "1111111", "1111111"}, {0, 0});
  game.KeyDown(40);
  Roll();
  EXPECT_EQ(Pos(), QPoint(0, 2));
  EXPECT_EQ(State(), msPlaying);
  EXPECT_TRUE(host.Log.empty());
}

TEST_F(DevazoTest, UndoDuringARollPutsBackPlaceFieldAndScore) {
  const TRows rows{"1111111", "1111111", "1312111", "1111111", "1111111"};
  Start(1, rows, {0, 2});
  frame.ModeScore[gmDevazo] = 10;
  game.Undo();  // nothing to undo on a fresh field
  EXPECT_EQ(Score(), 10);
  game.Paint();
  game.KeyDown(39);
  for (int i = 0; i < 12; ++i) game.Tick();
  ASSERT_EQ(Pos(), QPoint(1, 2));
  ASSERT_EQ(Score(), 43);
  game.Undo();
  EXPECT_FALSE(game.Moving());
  EXPECT_EQ(Pos(), QPoint(0, 2));
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Score(), 10);
  // Every cell is redrawn, without the DEVAZO, which the next tick brings back
  // where it now stands.
  EXPECT_EQ(FindDevazo(frame.Canvas).Pixels, 0);
  for (int a = 0; a < 4; ++a) ExpectCellShowsTile(a, 2);
  game.Tick();
  EXPECT_EQ(FindDevazo(frame.Canvas).Area, QRect(CellRect(0, 2).topLeft(), QSize(16, 16)));
  // One level only: a second Undo brings back the same record.
  game.KeyDown(39);
  Roll();
  game.Undo();
  game.Undo();
  EXPECT_EQ(Pos(), QPoint(0, 2));
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(Score(), 10);
}

TEST_F(DevazoTest, ArrowsAndKeypadKeysChooseTheDirectionOtherKeysNothing) {
  const struct {
    uint16_t Key;
    QPoint Dir;
  } cases[] = {
      {37, {-1, 0}}, {100, {-1, 0}}, {38, {0, -1}}, {104, {0, -1}}, {39, {1, 0}},
      {102, {1, 0}}, {40, {0, 1}},   {98, {0, 1}},  {32, {}},       {65, {}},
      {101, {}},     {13, {}},       {36, {}},      {0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.Key);
    Start(1, kAllOnes, {3, 2});
    game.KeyDown(c.Key);
    EXPECT_EQ(State(), msPlaying);
    EXPECT_EQ(game.Moving(), !c.Dir.isNull());
    if (game.Moving()) {
      EXPECT_EQ(Dir(), c.Dir);
      EXPECT_EQ(Target(), QPoint(3, 2) + c.Dir);
    }
    EXPECT_TRUE(host.Samples.empty());
  }
}

// Size 1: cell (a, b) covers x = 88 + 32a .. +31, y = 86 + 32b .. +31; the DEVAZO
// stands on (3, 2).
TEST_F(DevazoTest, APressChoosesTheDirectionOfItsColumnOrRow) {
  const struct {
    int X, Y;
    QPoint Dir;
  } cases[] = {
      {88 + 32 * 5 + 5, 86 + 64 + 5, {1, 0}},  // two cells to the right
      {88 + 32 * 7 - 1, 86 + 64, {1, 0}},      // last pixel of the row
      {88, 86 + 64 + 31, {-1, 0}},
      {88 + 96 + 31, 86, {0, -1}},
      {88 + 96, 86 + 32 * 5 - 1, {0, 1}},
      {88 + 128 + 5, 86 + 96 + 5, {}},  // diagonal
      {88 + 96 + 5, 86 + 64 + 5, {}},   // the DEVAZO's own cell
      {87, 86 + 64 + 5, {}},            // beside the field
      {88 + 32 * 7, 86 + 64 + 5, {}},
      {88 + 96 + 5, 85, {}},
      {88 + 96 + 5, 86 + 32 * 5, {}},
      {0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "press at " << c.X << "," << c.Y);
    Start(1, kAllOnes, {3, 2});
    game.Click(c.X, c.Y);
    EXPECT_EQ(State(), msPlaying);
    EXPECT_EQ(game.Moving(), !c.Dir.isNull());
    if (game.Moving()) {
      EXPECT_EQ(Dir(), c.Dir);
    }
    EXPECT_TRUE(host.Samples.empty());
  }
  // Only the direction counts: the right neighbour's 3 would roll off the field.
  TRows rows = kAllOnes;
  rows[2][5] = '3';
  Start(1, rows, {4, 2});
  game.Click(88 + 32 * 6 + 5, 86 + 64 + 5);
  EXPECT_FALSE(game.Moving());
  EXPECT_EQ(host.Samples, std::vector<int>{4});
}

TEST_F(DevazoTest, KeysAndPressesDuringARollAreDroppedNotQueued) {
  Start(1, {"1111111", "1111111", "1312111", "1111111", "1111111"}, {0, 2});
  game.KeyDown(39);
  for (int i = 0; i < 3; ++i) game.Tick();
  game.KeyDown(40);
  game.Click(88 + 5, 86 + 128 + 5);
  game.KeyDown(37);
  EXPECT_EQ(Dir(), QPoint(1, 0));
  EXPECT_EQ(Target(), QPoint(3, 2));
  EXPECT_EQ(game.Offset(), 12);
  Roll();
  for (int i = 0; i < 40; ++i) game.Tick();
  EXPECT_EQ(Pos(), QPoint(3, 2));
  EXPECT_EQ(Sounds(), (std::vector<int>{2, 2, 2}));
}

TEST_F(DevazoTest, TheBeatSoundsEachTimeTheFrameCounterComesRoundToZero) {
  Start(1, kAllOnes, {3, 2});
  game.SetPhase(14);
  game.Tick();
  EXPECT_TRUE(host.Samples.empty());
  game.Tick();
  EXPECT_EQ(game.Phase(), 0);
  EXPECT_EQ(host.Samples, std::vector<int>{1});
  game.KeyDown(39);  // rolling changes nothing about it
  for (int i = 0; i < 32; ++i) game.Tick();
  EXPECT_EQ(host.Samples, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(DevazoTest, PaintShowsBackgroundAndEveryCellButLeavesTheDevazoToTheNextTick) {
  Start(2,
        {"12345abcd", "e12345abc", "de12345ab", "cde12345a", "bcde12345", "abcde1234", "5abcde123"},
        {4, 3});
  game.Tick();  // a DEVAZO on the canvas that the paint must cover
  frame.TimeBonus = 0.7f;
  frame.TimeBarPaint();
  game.Paint();
  const QRect field(56, 54, 9 * 32, 7 * 32);
  for (int y = 0; y < kBoardHeight; ++y)
    for (int x = 0; x < kBoardWidth; ++x)
      if (!field.contains(x, y)) {
        ASSERT_EQ(SheetPos(frame.Canvas.Pixel(x, y)), QPoint(x, y));
      }
  for (int a = 0; a < 9; ++a)
    for (int b = 0; b < 7; ++b) ExpectCellShowsTile(a, b);
  EXPECT_EQ(FindDevazo(frame.Canvas).Pixels, 0);
  EXPECT_EQ(frame.TimeBonus, 0.0f);
  EXPECT_EQ(frame.TimeBar.Pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(DevazoTest, AtRestTheDevazoIsCutIntoItsCellAndOnlyThatCellIsCopied) {
  Start(1, kAllOnes, {3, 2});
  game.SetCell(3, 2, -4);
  game.SetPhase(4);
  frame.Canvas.Fill(Qt::magenta);
  game.Tick();
  EXPECT_EQ(Changed(frame.Canvas), CellRect(3, 2));
  const TSeen seen = FindDevazo(frame.Canvas);
  EXPECT_EQ(seen.Area, QRect(CellRect(3, 2).topLeft(), QSize(16, 16)));
  EXPECT_EQ(seen.Pixels, 256);
  EXPECT_EQ(seen.Frame, 5);
  ExpectCellShowsTile(3, 2);
}

// Each tick composes the cell it leaves and the one it enters and copies both
// in one piece, the DEVAZO 4 pixels further on each time.
TEST_F(DevazoTest, WhileRollingBothCellsAreCopiedTogetherInEachDirection) {
  const struct {
    uint16_t Key;
    QPoint Dir;
  } cases[] = {{39, {1, 0}}, {37, {-1, 0}}, {38, {0, -1}}, {40, {0, 1}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "towards " << c.Dir.x() << "," << c.Dir.y());
    TRows rows = kAllOnes;
    rows[2 + c.Dir.y()][3 + c.Dir.x()] = '2';
    Start(1, rows, {3, 2});
    game.SetCell(3, 2, -3);
    game.SetPhase(15);
    game.KeyDown(c.Key);
    for (int tick = 1; tick <= 7; ++tick) {
      frame.Canvas.Fill(Qt::magenta);
      game.Tick();
      EXPECT_EQ(Changed(frame.Canvas), CellRect(3, 2) | CellRect(3 + c.Dir.x(), 2 + c.Dir.y()))
          << tick;
      const TSeen seen = FindDevazo(frame.Canvas);
      EXPECT_EQ(seen.Area, QRect(CellRect(3, 2).topLeft() + 4 * tick * c.Dir, QSize(16, 16)))
          << tick;
      EXPECT_EQ(seen.Pixels, 256);
      EXPECT_EQ(seen.Frame, tick - 1);
      ExpectCellShowsTile(3, 2);
      ExpectCellShowsTile(3 + c.Dir.x(), 2 + c.Dir.y());
    }
  }
}

// Screen grabs every tick: the DEVAZO is there once, whole, and every cell it
// has left shows its new tile.
TEST_F(DevazoTest, EveryTickOfARollShowsTheDevazoExactlyOnce) {
  Start(1, {"1111111", "1111111", "1312111", "1111111", "1111111"}, {0, 2});
  game.Paint();
  game.KeyDown(39);
  while (game.Moving()) {
    game.Tick();
    ASSERT_EQ(FindDevazo(frame.Canvas).Pixels, 256) << "offset " << game.Offset();
    for (int a = 0; a < 7; ++a)
      for (int b = 0; b < 5; ++b) ExpectCellShowsTile(a, b);
  }
  EXPECT_EQ(FindDevazo(frame.Canvas).Area, QRect(CellRect(3, 2).topLeft(), QSize(16, 16)));
}

}  // namespace
}  // namespace qdro
