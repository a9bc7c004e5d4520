/*
 * Does the part that every game shares, on the frame's per-mode arrays indexed by this game's
 * mode, and calls the game's own Deal, SaveUndo, RestoreUndo and Paint at fixed points.
 */
#include "shell/game.h"

#include "shell/frame.h"
#include "shell/gametable.h"

namespace qdro {

TGame::TGame(TFrame& frame, uint8_t mode) : frame_(frame), mode_(mode) {}

const TGameRow& TGame::Row() const { return GameRow(mode_); }

int TGame::SizeSetting() const { return Row().Size.Clamp(frame_.Settings.*Row().Size.Value); }

int TGame::ColourSetting() const {
  const TSettingRow& colours = Row().Colours;
  // A game without a colour row gets 0.
  return colours ? colours.Clamp(frame_.Settings.*colours.Value) : 0;
}

// The seed is stored before the first draw of the board, so that dealing from
// it again repeats the board; a draw made before it (BeforeSeed) is not repeated.
void TGame::DealBoard() {
  frame_.ModeSeed[mode_] = frame_.RandomState;
  // Clearing the flag keeps Undo from bringing back a position of the previous board.
  undoable_ = false;
  Deal();
}

void TGame::Reinit() {
  BeforeSeed();
  if (Row().DealClearsScore) {
    frame_.ModeScore[mode_] = 0;
    frame_.BonusClock = 0;
  }
  DealBoard();
}

void TGame::NewBoard() {
  frame_.ModeScore[mode_] = 0;
  frame_.BonusClock = 0;
  DealBoard();
  Paint();
}

void TGame::ChangeSize(int button) {
  const TSettingRow& size = Row().Size;
  // The stepped value is written back to the settings, so the next deal reads it.
  frame_.Settings.*size.Value = size.Step(frame_.Settings.*size.Value, button);
  NewBoard();
}

void TGame::ChangeColours(int button) {
  const TSettingRow& colours = Row().Colours;
  if (!colours) return;
  frame_.Settings.*colours.Value = colours.Step(frame_.Settings.*colours.Value, button);
  NewBoard();
}

void TGame::Undo() {
  if (frame_.ModeState[mode_] != msPlaying || !undoable_) return;
  frame_.ModeScore[mode_] = undoScore_;
  RestoreUndo();
}

bool TGame::Finished() const {
  const uint8_t state = frame_.ModeState[mode_];
  return state == msSolved || state == msNoMoves;
}

void TGame::MarkPlaying() {
  if (frame_.ModeState[mode_] == msFresh) frame_.ModeState[mode_] = msPlaying;
}

void TGame::TakeUndoCopy() {
  undoScore_ = frame_.ModeScore[mode_];
  undoable_ = true;
  SaveUndo();
}

void TGame::EndBoard(bool solved, int32_t points) {
  // A bonus of 0 paints the bar black and keeps TimerNeeded true until a tenth timer event sets
  // the bonus back to 1.
  frame_.TimeBonus = 0.0f;
  frame_.TimeBarPaint();
  frame_.AddScore(points);
  if (solved) {
    frame_.FinishDone();
  } else {
    frame_.FinishNoMove();
  }
}

}  // namespace qdro
