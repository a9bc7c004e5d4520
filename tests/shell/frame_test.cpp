/*
 * Checks the shell logic of a TFrame built on a recording host: the six-place score box, the time
 * bar and its bonus over the timer's half-second phases, the end-of-board flows with their sounds
 * and timer switching, the random generator and the score's limits. Each test sets public fields,
 * calls one method, then reads surface pixels or the host's log and samples.
 */
#include "shell/frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "recordinghost.h"
#include "spygame.h"

namespace qdro {
namespace {

// A digit strip whose glyph k is filled with the value k + 1 in every pixel,
// so each score-box cell tells which glyph was copied into it.
TSurface ProbeDigitStrip() {
  // Eleven glyphs of 11 by 20 pixels side by side: the digits 0 to 9, then the blank at k = 10.
  TSurface strip(121, 20);
  for (int k = 0; k <= 10; ++k) {
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 11; ++x) strip.Image().setPixel(11 * k + x, y, qRgb(0, 0, k + 1));
  }
  return strip;
}

// Which glyph each of the six score-box places shows: 0..9, or 10 for blank.
std::vector<int> ShownGlyphs(const TFrame& f) {
  std::vector<int> glyphs;
  glyphs.reserve(6);
  // Places sit 13 pixels apart and a glyph is 11 wide, so x = 13i + 5 lands inside place i. Taking
  // 1 from the blue value gives back k.
  for (int i = 0; i < 6; ++i) glyphs.push_back(qBlue(f.ScoreBox.Pixel(13 * i + 5, 10)) - 1);
  return glyphs;
}

class FrameTest : public ::testing::Test {
protected:
  TRecordingHost host;
  TFrame frame{host};
};

TEST_F(FrameTest, BuiltInDigitStripIsLinkedIn) {
  EXPECT_EQ(frame.DigitStrip.Image().size(), QSize(121, 20));
}

TEST_F(FrameTest, ScoreBoxBlanksLeadingZerosAndKeepsTheLowSixDigits) {
  frame.DigitStrip = ProbeDigitStrip();
  const struct {
    int32_t Score;
    std::vector<int> Glyphs;
  } cases[] = {
      {0, {10, 10, 10, 10, 10, 0}},       {1234, {10, 10, 1, 2, 3, 4}},
      {1234567, {2, 3, 4, 5, 6, 7}},      {100000, {1, 0, 0, 0, 0, 0}},
      {1000005, {10, 10, 10, 10, 10, 5}},  // only the low six digits count, blanks included
  };
  for (const auto& c : cases) {
    // Only the current mode's score is drawn. The low six digits come first, so 1000005 becomes
    // 000005 and blanks its five leading zeros, while 100000 keeps the zeros after its 1.
    frame.ModeScore[frame.CurrentMode] = c.Score;
    frame.scoreboxPaint();
    EXPECT_EQ(ShownGlyphs(frame), c.Glyphs) << c.Score;
  }
  // The gaps between the glyphs are never drawn over.
  EXPECT_EQ(frame.ScoreBox.Pixel(11, 10), qRgb(0, 0, 0));
}

int RedLength(const TFrame& f) {
  int n = 0;
  while (n < 100 && f.TimeBar.Pixel(n, 0) == qRgb(255, 0, 0)) ++n;
  return n;
}

TEST_F(FrameTest, TimeBarShrinksEveryHalfSecondAfterAScoringMove) {
  frame.BonusClock = 1;
  std::vector<int> lengths;
  // Ten events make a phase, so 50 events record five lengths. The bar is 30 pixels times 1/√k for
  // clock values k = 1 to 5; for example 30/√2 ≈ 21.2 gives 21.
  for (int event = 0; event < 50; ++event) {
    frame.TimerTimer();
    if (frame.TickPhase == 0) lengths.push_back(RedLength(frame));
  }
  EXPECT_EQ(lengths, (std::vector<int>{30, 21, 17, 15, 13}));
  EXPECT_EQ(frame.BonusClock, 6);
  // Both rows of the bar follow, and the rest up to 30 pixels is black.
  EXPECT_EQ(frame.TimeBar.Pixel(12, 1), qRgb(255, 0, 0));
  EXPECT_EQ(frame.TimeBar.Pixel(13, 1), qRgb(0, 0, 0));
  EXPECT_EQ(frame.TimeBar.Pixel(29, 0), qRgb(0, 0, 0));
}

TEST_F(FrameTest, TimeBonusIsStoredInSinglePrecision) {
  // After one phase with the clock at 3, the bonus is exactly the float rounding of 1/√3.
  frame.BonusClock = 3;
  for (int i = 0; i < 10; ++i) frame.TimerTimer();
  EXPECT_EQ(frame.TimeBonus, static_cast<float>(1.0 / std::sqrt(3.0)));
}

TEST_F(FrameTest, TimerKeepsMusicAliveThenTicksDevazoOnlyWhileItIsShown) {
  // Every event keeps the music alive, but DEVAZO gets its Tick only while it is the current mode.
  TSpyGame devazo(frame, gmDevazo, host.Log);
  frame.Games[gmDevazo] = &devazo;
  frame.TimerTimer();
  frame.CurrentMode = gmZeru;
  frame.TimerTimer();
  EXPECT_EQ(host.Log, (std::vector<std::string>{"MusicKeepAlive", "Tick", "MusicKeepAlive"}));
}

TEST_F(FrameTest, StoppedClockRestoresTheBonusWithoutRepaintingTheBar) {
  // With BonusClock at 0 the bonus goes back to 1, yet the bar keeps the pixels it had.
  frame.TimeBonus = 0.25f;
  frame.TimeBar.Fill(Qt::blue);
  for (int i = 0; i < 10; ++i) frame.TimerTimer();
  EXPECT_EQ(frame.TimeBonus, 1.0f);
  EXPECT_EQ(frame.TimeBar.Pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(FrameTest, EndFlowsRunInOrderWithTheTimerStopped) {
  frame.CurrentMode = gmZeru;
  frame.ModeState[gmZeru] = msPlaying;
  frame.ModeScore[gmZeru] = 120;
  frame.BonusClock = 4;
  // The dialog, high-score entry and message refresh run between TimerOff and TimerOn. The entry
  // is logged as -120 for a score of 120, and BonusClock ends at 0.
  frame.FinishDone();
  EXPECT_EQ(frame.ModeState[gmZeru], msSolved);
  EXPECT_EQ(frame.BonusClock, 0);
  EXPECT_EQ(host.Samples, (std::vector<int>{17}));
  EXPECT_EQ(host.Log, (std::vector<std::string>{"TimerOff", "DoneDialog", "Highscore -120",
                                                "ChangeMessages", "TimerOn"}));
}

TEST_F(FrameTest, SolvedBoardRunsNoSecondFlow) {
  frame.ModeState[frame.CurrentMode] = msPlaying;
  frame.FinishDone();
  host.Log.clear();
  host.Samples.clear();
  // Once the board is solved, neither flow logs, plays a sound or changes the state.
  frame.FinishDone();
  frame.FinishNoMove();
  EXPECT_TRUE(host.Log.empty());
  EXPECT_TRUE(host.Samples.empty());
  EXPECT_EQ(frame.ModeState[frame.CurrentMode], msSolved);
}

TEST_F(FrameTest, NoMovesFlowMayFollowItselfButNotASolvedBoard) {
  frame.ModeState[frame.CurrentMode] = msPlaying;
  frame.FinishNoMove();
  frame.FinishNoMove();
  EXPECT_EQ(host.Samples, (std::vector<int>{18, 18}));
  EXPECT_EQ(frame.ModeState[frame.CurrentMode], msNoMoves);
}

TEST_F(FrameTest, SoundButtonUpSilencesEverySample) {
  // With sound off, samples are dropped whether they come directly or from a flow.
  host.Sound = false;
  frame.PlayWave(TSound::ZeruGroup);
  frame.ModeState[frame.CurrentMode] = msPlaying;
  frame.FinishNoMove();
  EXPECT_TRUE(host.Samples.empty());
  host.Sound = true;
  frame.PlayWave(TSound::ZeruPoints);
  EXPECT_EQ(host.Samples, (std::vector<int>{6}));
}

TEST_F(FrameTest, GeneratorIsTheSharedCongruentialOne) {
  // Known draws of the generator from seed 0 and from a seed near the wrap.
  frame.RandomState = 0;
  EXPECT_EQ(frame.RandomBelow(10), 0u);
  EXPECT_EQ(frame.RandomState, 1u);
  EXPECT_EQ(frame.RandomBelow(1000), 31u);
  EXPECT_EQ(frame.RandomState, 134775814u);
  EXPECT_EQ(frame.RandomBelow(6), 5u);
  EXPECT_EQ(frame.RandomState, 3698175007u);
  frame.RandomState = 0xFFFFFFFFu;
  EXPECT_EQ(frame.RandomBelow(100), 96u);
  EXPECT_EQ(frame.RandomState, 4160191484u);
  // Replaying a state replays the draws.
  const uint32_t seed = frame.RandomState;
  auto draws = [this] {
    std::vector<uint32_t> drawn(20);
    for (uint32_t& d : drawn) d = frame.RandomBelow(9);
    return drawn;
  };
  const std::vector<uint32_t> first = draws();
  frame.RandomState = seed;
  EXPECT_EQ(draws(), first);
}

TEST_F(FrameTest, ScoreNeverGoesBelowZeroNorWrapsAbove) {
  // 20 − 28 stops at 0, and 2147483000 + 1000 stops at 2147483647 instead of wrapping.
  frame.ModeScore[frame.CurrentMode] = 20;
  frame.AddScore(-28);
  EXPECT_EQ(frame.Score(), 0);
  frame.ModeScore[frame.CurrentMode] = 2147483000;
  frame.AddScore(1000);
  EXPECT_EQ(frame.Score(), 2147483647);
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  // Ties go to the even neighbour, so 42.5 gives 42 but 127.5 gives 128; other values go to the
  // nearest integer.
  EXPECT_EQ(RoundHalfEven(42.5), 42);
  EXPECT_EQ(RoundHalfEven(127.5), 128);
  EXPECT_EQ(RoundHalfEven(4.47), 4);
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
}

}  // namespace
}  // namespace qdro
