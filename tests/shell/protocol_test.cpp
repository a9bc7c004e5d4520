// The board protocol the frame and the game base keep for every game: seeds,
// resets, the first input, undo and its guard, the end of a board and which
// shell actions reach which game.
#include <gtest/gtest.h>

#include "recordinghost.h"
#include "shell/gametable.h"
#include "spygame.h"

namespace qdro {
namespace {

// Fixture that puts one spy game in every mode slot of the frame, all writing to the one shared
// log, so each test can read back which game hooks the frame called and in what order. The array
// owns the spies; frame.Games only points at them.
class ProtocolTest : public ::testing::Test {
protected:
  TRecordingHost host;
  TFrame frame{host};
  std::vector<std::string> log;
  std::array<std::unique_ptr<TSpyGame>, kModeCount> games;

  ProtocolTest() {
    for (int m = 0; m < kModeCount; ++m) {
      games[m] = std::make_unique<TSpyGame>(frame, static_cast<uint8_t>(m), log);
      frame.Games[m] = games[m].get();
    }
  }
  // The spy for whatever mode the frame currently shows.
  TSpyGame& Current() { return *games[frame.CurrentMode]; }
  // The mode must be set before DealIfNotDealt, because the frame deals only the board of its
  // current mode.
  void Show(uint8_t mode) {
    frame.CurrentMode = mode;
    frame.DealIfNotDealt();
  }
};

TEST_F(ProtocolTest, FirstShowingDealsOnceWithTheSeedStoredAfterAnyEarlierDraw) {
  // The seed stored for the mode must be the random state as it stands when the deal happens, here
  // 1234.
  frame.RandomState = 1234;
  Show(gmZeru);
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeSeed", "Deal"}));
  EXPECT_EQ(frame.ModeSeed[gmZeru], 1234u);
  EXPECT_EQ(Current().SeedAtDeal, 1234u);
  EXPECT_EQ(frame.State(), msFresh);
  // Putting the board in play first shows that a second showing neither deals again (the log stays
  // at two entries) nor resets the state.
  frame.State() = msPlaying;
  Show(gmZeru);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(frame.State(), msPlaying);
}

TEST_F(ProtocolTest, EveryDealClearsScoreAndClockOnlyWhereTheGameSaysSo) {
  for (int m = 0; m < kModeCount; ++m) {
    SCOPED_TRACE(GameRow(m).Name);
    // Score and clock are preset to non-zero values so the test can tell whether this mode's deal
    // cleared them.
    frame.ModeScore[m] = 50;
    frame.BonusClock = 7;
    Show(static_cast<uint8_t>(m));
    const bool clears = GameRow(m).DealClearsScore;
    EXPECT_EQ(frame.ModeScore[m], clears ? 0 : 50);
    EXPECT_EQ(frame.BonusClock, clears ? 0 : 7);
  }
  // DEVAZO's and RUVUV's every deal starts again; ZERU's and ZIDAV's first one does not.
  EXPECT_TRUE(GameRow(gmDevazo).DealClearsScore && GameRow(gmRuvuv).DealClearsScore);
  EXPECT_FALSE(GameRow(gmZeru).DealClearsScore || GameRow(gmZidav).DealClearsScore);
}

TEST_F(ProtocolTest, NewBoardButtonDealsFreshOrTheStoredSeedAgainAndResetsTheRecord) {
  Show(gmZidav);
  const uint32_t seed = frame.ModeSeed[gmZidav];
  Current().Move(30);
  frame.BonusClock = 4;
  log.clear();
  // Button 0 draws a new seed, so the stored seed must change. A redeal from the button logs no
  // BeforeSeed.
  frame.NewBoardPressed(0);
  EXPECT_EQ(log, (std::vector<std::string>{"Deal", "Paint"}));
  EXPECT_NE(frame.ModeSeed[gmZidav], seed);
  EXPECT_EQ(frame.Score(), 0);
  EXPECT_EQ(frame.BonusClock, 0);
  EXPECT_EQ(frame.State(), msFresh);
  const uint32_t second = frame.ModeSeed[gmZidav];
  // Changing the random state proves that button 1 deals the stored seed again instead of drawing
  // a new one.
  frame.RandomState = 999;
  frame.NewBoardPressed(1);
  EXPECT_EQ(frame.ModeSeed[gmZidav], second);
  EXPECT_EQ(Current().SeedAtDeal, second);
}

TEST_F(ProtocolTest, SizeAndColourButtonsStepRoundTheirRanges) {
  struct Case {
    uint8_t Mode;
    int Button;
    int Before;
    int After;
  };
  // Each Before value sits at one end of the range, so the press wraps round. For example,
  // DEVAZO's range is 1 to 3: button 0 takes 3 to 1, button 1 takes 1 to 3, and button 2 leaves 2
  // as it is. ZERU runs 1 to 4, RUVUV 4 to 7 and ZIDAV 4 to 8.
  const Case sizes[] = {
      {gmDevazo, 0, 3, 1}, {gmDevazo, 1, 1, 3}, {gmDevazo, 2, 2, 2}, {gmZeru, 0, 4, 1},
      {gmZeru, 1, 1, 4},   {gmRuvuv, 0, 7, 4},  {gmRuvuv, 1, 4, 7},  {gmZidav, 0, 8, 4},
      {gmZidav, 1, 4, 8},  {gmZidav, 0, 5, 6},
  };
  for (const Case& c : sizes) {
    Show(c.Mode);
    const TSettingRow& size = GameRow(c.Mode).Size;
    // Value is a member pointer that picks the size field of this mode out of frame.Settings.
    frame.Settings.*size.Value = c.Before;
    frame.SizePressed(c.Button);
    EXPECT_EQ(frame.Settings.*size.Value, c.After) << GameRow(c.Mode).Name << " " << c.Before;
    EXPECT_EQ(frame.State(), msFresh);
  }
  Show(gmZeru);
  // The colour count runs 2 to 5: button 0 wraps 5 to 2, and button 1 wraps 2 back to 5.
  frame.Settings.gcmode = 5;
  frame.ColoursPressed(0);
  EXPECT_EQ(frame.Settings.gcmode, 2);
  frame.ColoursPressed(1);
  EXPECT_EQ(frame.Settings.gcmode, 5);
  // Only ZERU has a colour count: elsewhere the press changes nothing and deals nothing.
  Show(gmRuvuv);
  log.clear();
  frame.ColoursPressed(0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(frame.Settings.gcmode, 5);
}

TEST_F(ProtocolTest, UndoActsOnlyInPlayAndOnlyAfterAMoveOnThisBoard) {
  Show(gmRuvuv);
  frame.State() = msPlaying;
  frame.UndoPressed();  // no move yet on this board
  EXPECT_EQ(std::count(log.begin(), log.end(), "RestoreUndo"), 0);
  // With moves of 40 and 25 the score is 65. Undo goes back to the record taken before the last
  // move, 40, and undoing again restores that same record.
  Current().Move(40);
  Current().Move(25);
  EXPECT_EQ(frame.Score(), 65);
  frame.UndoPressed();
  frame.UndoPressed();  // one level: the same record again
  EXPECT_EQ(frame.Score(), 40);
  EXPECT_EQ(std::count(log.begin(), log.end(), "RestoreUndo"), 2);
  // In any state other than msPlaying, undo leaves both the score and the state as they were.
  for (uint8_t state : {msFresh, msSolved, msNoMoves}) {
    frame.State() = state;
    frame.Score() = 5;
    frame.UndoPressed();
    EXPECT_EQ(frame.Score(), 5) << int(state);
    EXPECT_EQ(frame.State(), state);
  }
  // A new deal forgets the record.
  frame.NewBoardPressed(0);
  frame.State() = msPlaying;
  frame.Score() = 9;
  frame.UndoPressed();
  EXPECT_EQ(frame.Score(), 9);
}

TEST_F(ProtocolTest, FirstMoveOnAFreshBoardPutsItInPlay) {
  Show(gmZidav);
  EXPECT_EQ(frame.State(), msFresh);
  // Only a fresh board is put in play by a move; a board with no moves left stays as it is.
  Current().Move(0);
  EXPECT_EQ(frame.State(), msPlaying);
  frame.State() = msNoMoves;
  Current().Move(0);
  EXPECT_EQ(frame.State(), msNoMoves);
}

TEST_F(ProtocolTest, EndOfABoardClearsTheBonusThenAddsTheFinalPointsThenRunsTheFlow) {
  Show(gmZeru);
  frame.State() = msPlaying;
  // The bar is painted with a bonus first, so the black pixel checked afterwards shows that End
  // repainted it empty.
  frame.TimeBonus = 0.5f;
  frame.TimeBarPaint();
  frame.Score() = 20;
  host.Log.clear();
  // A final -28 on a score of 20 is expected to leave 0, not -8. The host must see the timer stop
  // before the dialog and restart only after the messages change.
  Current().End(false, -28);
  EXPECT_EQ(frame.TimeBonus, 0.0f);
  EXPECT_EQ(frame.TimeBar.Pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(frame.Score(), 0);
  EXPECT_EQ(frame.State(), msNoMoves);
  EXPECT_EQ(host.Log, (std::vector<std::string>{"TimerOff", "NoMoveDialog", "Highscore 0",
                                                "ChangeMessages", "TimerOn"}));
  frame.State() = msPlaying;
  Current().End(true, 23);
  EXPECT_EQ(frame.State(), msSolved);
  EXPECT_EQ(host.Samples.back(), static_cast<int>(TSound::Solved));
}

TEST_F(ProtocolTest, KeysAndTicksReachOnlyTheGamesThatTakeThem) {
  for (int m = 0; m < kModeCount; ++m) {
    Show(static_cast<uint8_t>(m));
    log.clear();
    // Expected order for each mode: the key, then the tick, each only where the game row allows
    // it, then the click, which every game receives.
    frame.KeyPressed(37);
    frame.TimerTimer();
    frame.BoardPressed(3, 4);
    std::vector<std::string> want;
    if (GameRow(m).TakesKeys) want.push_back("Key 37");
    if (GameRow(m).Animates) want.push_back("Tick");
    want.push_back("Click 3,4");
    EXPECT_EQ(log, want) << GameRow(m).Name;
  }
  EXPECT_TRUE(GameRow(gmDevazo).TakesKeys && GameRow(gmDevazo).Animates);
}

}  // namespace
}  // namespace qdro
