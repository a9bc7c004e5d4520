/*
 * Holds the games' shared state and runs the flows around them: the score digits, the time bar,
 * the 50 ms timer and the end of a board, reaching the window only through the host. Shell button
 * actions go to the current game, then reset or repaint the frame's own record.
 */
#include "shell/frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/media.h"
#include "shell/gametable.h"

namespace qdro {

namespace {

constexpr int kDigitWidth = 11;
constexpr int kDigitPitch = 13;
constexpr int kBlankGlyph = 10;
constexpr int kDigits = 6;
constexpr int kBarLength = 30;

}  // namespace

int32_t RoundHalfEven(double value) {
  // nearbyint rounds in the current mode, which the program never changes
  // from round-to-nearest-even.
  return static_cast<int32_t>(std::nearbyint(value));
}

TFrame::TFrame(TFrameHost& host)
    : DigitStrip(MediaImage(QStringLiteral("digits.png"))), host_(host) {}

// state becomes state * 134775813 + 1 modulo 2^32, and the high 32 bits of state * n give 0..n-1:
// state 0x80000000 with n 6 gives 3.
uint32_t TFrame::RandomBelow(uint32_t n) {
  RandomState = RandomState * 134775813u + 1u;
  return static_cast<uint32_t>((static_cast<uint64_t>(RandomState) * n) >> 32);
}

void TFrame::PlayWave(TSound sound) {
  if (host_.SoundOn()) host_.PlaySample(sound);
}

void TFrame::BusyDelay(uint32_t ms) { host_.Wait(ms); }

// Only the low six digits show; leading zeros use the blank glyph but the last digit always shows,
// so 407 draws three blanks, then 4, 0 and 7.
void TFrame::scoreboxPaint() {
  std::array<int, kDigits> digits{};
  int32_t v = ModeScore[CurrentMode];
  for (int i = kDigits - 1; i >= 0; --i) {
    digits[i] = v % 10;
    v /= 10;
  }
  bool leading = true;
  for (int i = 0; i < kDigits; ++i) {
    leading = leading && digits[i] == 0 && i < kDigits - 1;
    const int glyph = leading ? kBlankGlyph : digits[i];
    ScoreBox.CopyRect(kDigitPitch * i, 0, DigitStrip, kDigitWidth * glyph, 0, kDigitWidth, 20);
  }
}

// A bonus of 0.5 paints 15 of the 30 pixels red; a bonus of 0 leaves the bar black.
void TFrame::TimeBarPaint() {
  const int length = RoundHalfEven(kBarLength * static_cast<double>(TimeBonus));
  TimeBar.Line(0, 0, length, 0, QColor(255, 0, 0), 2);
  TimeBar.Line(length, 0, kBarLength, 0, Qt::black, 2);
}

void TFrame::TimerTimer() {
  host_.MusicKeepAlive();
  if (GameRow(CurrentMode).Animates && Current()) Current()->Tick();
  TickPhase = (TickPhase + 1) % 10;
  // Only every tenth event, 500 ms apart, updates the bonus; a stopped clock sets it to 1 without
  // repainting.
  if (TickPhase != 0) return;
  TimeBonus = 1.0f;
  if (BonusClock == 0) return;
  TimeBonus = static_cast<float>(1.0 / std::sqrt(static_cast<double>(BonusClock)));
  TimeBarPaint();
  // Stopping at the largest count keeps the bonus at its smallest instead of
  // wrapping to a negative clock and a bonus that is not a number.
  if (BonusClock < std::numeric_limits<int32_t>::max()) ++BonusClock;
}

bool TFrame::TimerNeeded() const {
  return (GameRow(CurrentMode).Animates && Current()) || BonusClock != 0 || TimeBonus != 1.0f ||
         host_.MusicWaiting();
}

// Phase 7 with 25 skipped events gives phase 2.
void TFrame::SkipTimerEvents(uint32_t count) {
  TickPhase = static_cast<int32_t>((static_cast<uint32_t>(TickPhase) + count % 10) % 10);
}

void TFrame::FinishDone() { Finish(msSolved, TSound::Solved, &TFrameHost::ShowDoneDialog); }

void TFrame::FinishNoMove() { Finish(msNoMoves, TSound::NoMoves, &TFrameHost::ShowNoMoveDialog); }

// Only a solved board is skipped. The timer stays off through the dialogs, and the table is
// offered the score as a negative value.
void TFrame::Finish(TModeState state, TSound sound, void (TFrameHost::*dialog)()) {
  // A solved board has had its flow; neither flow may run for it again.
  if (ModeState[CurrentMode] == msSolved) return;
  host_.SetTimerEnabled(false);
  ModeState[CurrentMode] = state;
  PlayWave(sound);
  BonusClock = 0;
  (host_.*dialog)();
  host_.ShowHighscore(-ModeScore[CurrentMode]);
  host_.ChangeMessages();
  host_.SetTimerEnabled(true);
}

void TFrame::AddScore(int32_t points) {
  // Summing in 64 bits avoids overflow before the clamp; 10 plus -25 gives 0.
  const int64_t sum = static_cast<int64_t>(ModeScore[CurrentMode]) + points;
  ModeScore[CurrentMode] =
      static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  scoreboxPaint();
}

void TFrame::DealIfNotDealt() {
  if (State() != msNotDealt) return;
  Current()->Reinit();
  State() = msFresh;
}

void TFrame::ResetBoardRecord() {
  Score() = 0;
  scoreboxPaint();
  State() = msFresh;
}

void TFrame::NewBoardPressed(int button) {
  // Right restores the seed of the last deal, which DealBoard stores again, so the same board
  // returns; other buttons go on from the generator's state.
  if (button == 1) RandomState = ModeSeed[CurrentMode];
  Current()->NewBoard();
  ResetBoardRecord();
}

void TFrame::SizePressed(int button) {
  Current()->ChangeSize(button);
  ResetBoardRecord();
}

void TFrame::ColoursPressed(int button) {
  if (!GameRow(CurrentMode).Colours) return;
  Current()->ChangeColours(button);
  ResetBoardRecord();
}

void TFrame::UndoPressed() {
  Current()->Undo();
  scoreboxPaint();
}

void TFrame::BoardPressed(int x, int y) { Current()->Click(x, y); }

void TFrame::KeyPressed(uint16_t key) {
  if (GameRow(CurrentMode).TakesKeys) Current()->KeyDown(key);
}

}  // namespace qdro
