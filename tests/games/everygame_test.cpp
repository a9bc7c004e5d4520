// What every game shares, run over every row of the game table and over the
// minimal game: dealing from the stored seed, Reinit against NewBoard, size and
// colour stepping, and the one-level undo that acts only while in play. Each
// game's own test keeps its rules, geometry and drawing.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "games/devazo.h"
#include "games/rizaz.h"
#include "games/ruvuv.h"
#include "games/zidav.h"
#include "minigame.h"
#include "probesheet.h"
#include "recordinghost.h"
#include "shell/gametable.h"

namespace qdro {
namespace {

// How the tests play one game: a laid position on which two moves and a
// refused input are known, and the board as text.
struct TSubject {
  const char* Name;
  uint8_t Mode;
  TGameFactory Make;
  // Deals and lays a position on which Move(0), then Move(1), change the board.
  void (*Lay)(TFrame&, TGame&);
  // nth 0 or 1: a move; -1: an input the rules refuse, which is no move.
  void (*Move)(TGame&, int nth);
  // Everything a deal decides and a move or an undo changes.
  std::string (*Board)(const TGame&);
};

void PrintTo(const TSubject& subject, std::ostream* out) { *out << subject.Name; }

template <typename F>
std::string Cells(int columns, int rows, F&& cell) {
  std::string text;
  for (int a = 0; a < columns; ++a) {
    for (int b = 0; b < rows; ++b) text += std::to_string(cell(a, b)) + ' ';
    text += '|';
  }
  return text;
}

// Rows top first; '.' is 0, '1'..'9' a value.
template <typename F>
void LayRows(const std::vector<std::string>& rows, F&& set) {
  for (size_t b = 0; b < rows.size(); ++b) {
    for (size_t a = 0; a < rows[b].size(); ++a) {
      set(static_cast<int>(a), static_cast<int>(b), rows[b][a] == '.' ? 0 : rows[b][a] - '0');
    }
  }
}

// DEVAZO on the smallest field: rolls to the right; to the left, off the
// field, is refused.
namespace devazo {

void Lay(TFrame& frame, TGame& g) {
  auto& game = dynamic_cast<Devazo&>(g);
  frame.Settings.tmode = 1;
  game.Reinit();
  LayRows({"1111111", "1111111", "1312111", "1111111", "1111111"},
          [&](int a, int b, int v) { game.SetCell(a, b, v); });
  game.SetPos(0, 2);
}

void Move(TGame& g, int nth) {
  auto& game = dynamic_cast<Devazo&>(g);
  game.KeyDown(nth < 0 ? 37 : 39);
  for (int ticks = 0; game.Moving() && ticks < 1000; ++ticks) game.Tick();
}

std::string Board(const TGame& g) {
  const auto& game = dynamic_cast<const Devazo&>(g);
  return Cells(game.Columns(), game.Rows(), [&](int a, int b) { return game.Cell(a, b); }) +
         " at " + std::to_string(game.Column()) + "," + std::to_string(game.Row());
}

}  // namespace devazo

// ZERU with six columns: pairs at the foot of columns 1 and 4; (3, 9) stands alone.
namespace zeru {

void Lay(TFrame& frame, TGame& g) {
  auto& game = dynamic_cast<Rizaz&>(g);
  frame.Settings.gmode = 1;
  frame.Settings.gcmode = 3;
  game.Reinit();
  for (int a = 1; a <= 6; ++a)
    for (int b = 1; b <= 9; ++b) game.SetCell(a, b, (a + b) % 2 ? 2 : 3);
  for (int a : {1, 4})
    for (int b : {8, 9}) game.SetCell(a, b, 1);
  game.SetCell(6, 1, 3);
}

void Move(TGame& game, int nth) {
  const int a = nth == 0 ? 1 : nth == 1 ? 4 : 3;
  game.Click(122 + 32 * (a - 1) + 5, 23 + 32 * 8 + 5);
}

std::string Board(const TGame& g) {
  const auto& game = dynamic_cast<const Rizaz&>(g);
  std::string sprites;
  for (int v = 1; v <= 9; ++v) sprites += std::to_string(game.Sprite(v));
  return Cells(game.Columns(), Rizaz::kRows,
               [&](int a, int b) { return game.Cell(a + 1, b + 1); }) +
         " sprites " + sprites;
}

}  // namespace zeru

// RUVUV of size 4: kind 3 dissolves the 4, kind 1 puts a 5 to sleep; a press
// on the empty cell is refused. (A refusal for the kind's sake is charged and
// recorded for undo: that is RUVUV's own rule, tested with its rules.)
namespace ruvuv {

void Lay(TFrame& frame, TGame& g) {
  auto& game = dynamic_cast<Ruvuv&>(g);
  frame.Settings.imode = 4;
  game.Reinit();
  LayRows({"5555", "5455", "5565", "555."},
          [&](int col, int row, int v) { game.SetCell(col, row, v); });
  game.SetSelectedKind(1);
  game.Recount();
}

void Move(TGame& g, int nth) {
  auto& game = dynamic_cast<Ruvuv&>(g);
  if (nth >= 0) {
    game.SetSelectedKind(nth == 0 ? 3 : 1);
    game.Paint();  // the palette as a press on it would have left it
  }
  const int col = nth == 0 ? 1 : nth == 1 ? 2 : 3;
  const int row = nth < 0 ? 3 : 1;
  game.Click(172 - 21 * 4 + 42 * col + 5, 167 - 21 * 4 + 42 * row + 5);
}

std::string Board(const TGame& g) {
  const auto& game = dynamic_cast<const Ruvuv&>(g);
  return Cells(game.Size(), game.Size(), [&](int a, int b) { return game.Cell(a, b); });
}

}  // namespace ruvuv

// ZIDAV of size 4: the top-left and bottom-left plates pushed right; a push off
// the board is refused.
namespace zidav {

void Lay(TFrame& frame, TGame& g) {
  auto& game = dynamic_cast<Zidav&>(g);
  frame.Settings.smode = 4;
  game.Reinit();
  LayRows({"1134", "5612", "3456", "2234"},
          [&](int col, int row, int v) { game.SetCell(col, row, v); });
}

// A press beside the centre of a plate pushes it away from that side.
void Move(TGame& game, int nth) {
  const int row = nth == 1 ? 3 : 0;
  game.Click(190 - 68 + 17 + (nth < 0 ? 12 : -12), 166 - 68 + 32 * row + 17);
}

std::string Board(const TGame& g) {
  const auto& game = dynamic_cast<const Zidav&>(g);
  return Cells(game.Size(), game.Size(), [&](int a, int b) { return game.Cell(a, b); });
}

}  // namespace zidav

// The minimal game, in ZERU's place so that it has a colour setting to step:
// cells 0 and 1 are moves, the emptied cell 2 is refused.
namespace mini {

std::unique_ptr<TGame> Make(TFrame& frame) { return std::make_unique<TMiniGame>(frame, gmZeru); }

void Lay(TFrame&, TGame& g) {
  auto& game = dynamic_cast<TMiniGame&>(g);
  game.Reinit();
  for (int i = 0; i < game.Cells(); ++i) game.SetStones(i, i == 2 ? 0 : 2);
}

void Move(TGame& game, int nth) { game.Click(TMiniGame::kCell * (nth < 0 ? 2 : nth) + 5, 5); }

std::string Board(const TGame& g) {
  const auto& game = dynamic_cast<const TMiniGame&>(g);
  return Cells(game.Cells(), 1, [&](int i, int) { return game.StonesIn(i); });
}

}  // namespace mini

// One subject per game mode, in mode order, each made by its row's factory: a
// new game adds its own here.
constexpr auto kGameSubjects = std::to_array<TSubject>({
    {"devazo", gmDevazo, nullptr, &devazo::Lay, &devazo::Move, &devazo::Board},
    {"zeru", gmZeru, nullptr, &zeru::Lay, &zeru::Move, &zeru::Board},
    {"ruvuv", gmRuvuv, nullptr, &ruvuv::Lay, &ruvuv::Move, &ruvuv::Board},
    {"zidav", gmZidav, nullptr, &zidav::Lay, &zidav::Move, &zidav::Board},
});
static_assert(kGameSubjects.size() == kModeCount, "every game needs its subject in this test");

std::vector<TSubject> Subjects() {
  std::vector<TSubject> all;
  for (int m = 0; m < kModeCount; ++m) {
    TSubject s = kGameSubjects[static_cast<size_t>(m)];
    s.Make = GameRow(m).Make;
    all.push_back(s);
  }
  all.push_back({"mini", gmZeru, &mini::Make, &mini::Lay, &mini::Move, &mini::Board});
  return all;
}

class EveryGame : public ::testing::TestWithParam<TSubject> {
protected:
  void SetUp() override {
    frame.CurrentMode = GetParam().Mode;
    frame.BoardSheet = ProbeSheet(Row().SheetSize.width(), Row().SheetSize.height());
    game = GetParam().Make(frame);
    frame.Games[GetParam().Mode] = game.get();
    frame.RandomState = 4711;
  }

  const TGameRow& Row() const { return GameRow(GetParam().Mode); }
  std::string Board() const { return GetParam().Board(*game); }
  void Move(int nth) { GetParam().Move(*game, nth); }
  // What the player sees now, and what a full repaint shows.
  QImage Shown() const { return frame.Canvas.Image().copy(); }
  QImage Painted() {
    game->Paint();
    return Shown();
  }
  std::vector<const TSettingRow*> Settings() const {
    std::vector<const TSettingRow*> settings{&Row().Size};
    if (Row().Colours) settings.push_back(&Row().Colours);
    return settings;
  }

  // The laid position, fresh, at 40 points, shown.
  void Lay() {
    GetParam().Lay(frame, *game);
    frame.State() = msFresh;
    frame.Score() = 40;
    game->Paint();
  }

  TRecordingHost host;
  TFrame frame{host};
  std::unique_ptr<TGame> game;
};

TEST_P(EveryGame, NewBoardFromTheStoredSeedDealsTheSameBoardAgain) {
  frame.Score() = 50;
  frame.BonusClock = 3;
  game->NewBoard();
  EXPECT_EQ(frame.ModeSeed[frame.CurrentMode], 4711u);
  EXPECT_EQ(frame.Score(), 0);
  EXPECT_EQ(frame.BonusClock, 0);
  const QImage shown = Shown();
  EXPECT_EQ(shown, Painted()) << "a new board is painted at once";
  const std::string first = Board();

  game->NewBoard();
  const std::string second = Board();
  const uint32_t seed = frame.ModeSeed[frame.CurrentMode];
  EXPECT_NE(second, first);
  frame.NewBoardPressed(1);
  EXPECT_EQ(Board(), second);
  EXPECT_EQ(frame.ModeSeed[frame.CurrentMode], seed);
  frame.RandomState = 4711;
  game->NewBoard();
  EXPECT_EQ(Board(), first);
}

TEST_P(EveryGame, ReinitDealsWhatNewBoardDealsButPaintsNothing) {
  frame.Score() = 50;
  frame.BonusClock = 3;
  const QImage blank = Shown();
  game->Reinit();
  EXPECT_EQ(Shown(), blank);
  EXPECT_EQ(frame.Score(), Row().DealClearsScore ? 0 : 50);
  EXPECT_EQ(frame.BonusClock, Row().DealClearsScore ? 0 : 3);
  const std::string dealt = Board();
  frame.NewBoardPressed(1);
  EXPECT_EQ(Board(), dealt);
}

TEST_P(EveryGame, SizeAndColourButtonsStepRoundTheirRangesAndDealANewBoard) {
  for (const TSettingRow* setting : Settings()) {
    const int lo = setting->Min, hi = setting->Max, mid = (lo + hi) / 2;
    const struct {
      int From, Button, To;
    } cases[] = {
        {hi, 0, lo},
        {lo, 1, hi},
        {lo, 0, lo + 1},
        {hi, 1, hi - 1},
        {mid, 2, mid},
        // A stored value that slipped past the clamp still steps from the nearest end.
        {hi + 5, 0, lo},
        {lo - 5, 1, hi},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << setting->Name << " " << c.From << " button " << c.Button);
      frame.Settings.*setting->Value = c.From;
      game->Reinit();
      frame.Score() = 50;
      frame.BonusClock = 5;
      const uint32_t before = frame.RandomState;
      const std::string old = Board();
      if (setting == &Row().Size) {
        game->ChangeSize(c.Button);
      } else {
        game->ChangeColours(c.Button);
      }
      EXPECT_EQ(frame.Settings.*setting->Value, c.To);
      EXPECT_EQ(frame.ModeSeed[frame.CurrentMode], before);
      EXPECT_NE(Board(), old);
      EXPECT_EQ(frame.Score(), 0);
      EXPECT_EQ(frame.BonusClock, 0);
      const QImage shown = Shown();
      EXPECT_EQ(shown, Painted());
    }
  }
}

TEST_P(EveryGame, EverySettingDealsItsOwnBoardAndAStrayOneDealsAsItsNearestEnd) {
  for (const TSettingRow* setting : Settings()) {
    std::map<int, std::string> boards;
    const auto deal = [&](int value) {
      frame.Settings.*setting->Value = value;
      frame.RandomState = 4711;
      game->NewBoard();
      return Board();
    };
    for (int v = setting->Min; v <= setting->Max; ++v) {
      const std::string board = deal(v);
      for (const auto& [w, other] : boards)
        EXPECT_NE(board, other) << setting->Name << " " << v << " and " << w;
      boards[v] = board;
    }
    EXPECT_EQ(deal(setting->Max + 5), boards[setting->Max]) << setting->Name;
    EXPECT_EQ(deal(setting->Min - 5), boards[setting->Min]) << setting->Name;
  }
}

TEST_P(EveryGame, UndoTakesBackOneMoveOnlyWhileInPlay) {
  enum TWant { kStart, kAfterFirst, kUnchanged };
  const struct {
    const char* Name;
    std::vector<int> Inputs;  // moves by number, -1 a refused input
    uint8_t State;
    TWant Want;
  } cases[] = {
      {"a move in play", {0}, msPlaying, kStart},
      {"no input on this board", {}, msPlaying, kUnchanged},
      {"a refused input only", {-1}, msPlaying, kUnchanged},
      {"a move, then a refused input", {0, -1}, msPlaying, kStart},
      {"two moves: one level deep", {0, 1}, msPlaying, kAfterFirst},
      {"fresh", {0}, msFresh, kUnchanged},
      {"solved", {0}, msSolved, kUnchanged},
      {"blocked", {0}, msNoMoves, kUnchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Lay();
    const std::string start = Board();
    std::vector<std::string> boards;
    std::vector<int32_t> scores;
    for (int input : c.Inputs) {
      Move(input);
      boards.push_back(Board());
      scores.push_back(frame.Score());
    }
    if (!c.Inputs.empty() && c.Inputs[0] == 0) {
      ASSERT_NE(boards[0], start) << "no move made";
    }
    frame.State() = c.State;
    const std::string now = Board();
    const int32_t scored = frame.Score();
    frame.BonusClock = 4;
    const QImage before = Shown();
    // A second undo finds the same one record.
    for (int i = 0; i < 2; ++i) {
      game->Undo();
      switch (c.Want) {
        case kStart:
          EXPECT_EQ(Board(), start);
          EXPECT_EQ(frame.Score(), 40);
          break;
        case kAfterFirst:
          EXPECT_EQ(Board(), boards[0]);
          EXPECT_EQ(frame.Score(), scores[0]);
          break;
        case kUnchanged:
          EXPECT_EQ(Board(), now);
          EXPECT_EQ(frame.Score(), scored);
          break;
      }
    }
    EXPECT_EQ(frame.State(), c.State);
    EXPECT_EQ(frame.BonusClock, 4);
    if (c.Want == kUnchanged) {
      EXPECT_EQ(Shown(), before) << "an undo that takes nothing back draws nothing";
    } else {
      const QImage shown = Shown();
      EXPECT_EQ(shown, Painted()) << "the restored board is shown";
    }
  }
}

TEST_P(EveryGame, UndoForgetsTheMovesOfAnEarlierBoard) {
  Lay();
  Move(0);
  game->NewBoard();
  frame.State() = msPlaying;
  const std::string fresh = Board();
  game->Undo();
  EXPECT_EQ(Board(), fresh);
  EXPECT_EQ(frame.Score(), 0);
}

INSTANTIATE_TEST_SUITE_P(TableAndMinimalGame, EveryGame, ::testing::ValuesIn(Subjects()),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace qdro
