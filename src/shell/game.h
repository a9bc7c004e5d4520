#pragma once

#include <cstdint>

namespace qdro {

class TFrame;
struct TGameRow;

// One game: its rules and its drawing. One instance per game lives for the
// whole run and reaches the rest of the program only through its frame.
//
// What every game shares is done here, once: storing the seed before a deal,
// the resets a deal makes, the size and colour settings stepping round their
// ranges, the first input turning a fresh board into one in play, the undo
// record's score and its guard (only in play, only after a move on the current
// board), and the close of a board (time bonus cleared, final points, end flow).
//
// What is left to a game:
// - Deal(): the board's geometry and every random draw, in its order, plus
//   whatever else its deal sets (DEVAZO repaints the score box and time bar);
// - Click(x, y) for a press anywhere on the board area, any button: it maps
//   the press, ignores it where its rules say (Finished()), calls MarkPlaying()
//   where its first input counts, TakeUndoCopy() where its move saves the undo
//   record, and EndBoard() (or the frame's FinishNoMove) when the board ends;
// - SaveUndo()/RestoreUndo(): copy its own board (and position) into and out of
//   the undo record, RestoreUndo also redrawing; the score is done here;
// - Paint(): the whole board area into the frame's Canvas;
// - KeyDown() and Tick() for a game whose row says it takes keys or animates;
// - BeforeSeed() for a game whose first deal draws before the seed is stored.
// Its row in the game table (shell/gametable.h) says the rest: sheet, settings,
// whether every deal also clears score and bonus clock, keys, colours.
class TGame {
public:
  TGame(TFrame& frame, uint8_t mode);
  virtual ~TGame() = default;
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // Deals a board for the mode's first showing in a run, without painting.
  // Score and bonus clock are cleared only in games whose row says so.
  void Reinit();
  // Deals a board for the new-board button and paints it; the bonus clock and
  // the score start again from 0.
  void NewBoard();
  // button: 0 left = next larger size, 1 right = next smaller, both wrapping,
  // 2 middle = same; then a new board.
  void ChangeSize(int button);
  // The colour count, stepped as the size is; only for a game with colours.
  void ChangeColours(int button);
  // Restores the one saved position and its score while the board is in play.
  void Undo();

  // A mouse press at board pixel (x, y), any button.
  virtual void Click(int x, int y) = 0;
  // A 16-bit virtual key code; only games whose row takes keys get them.
  virtual void KeyDown(uint16_t /*key*/) {}
  // The 50 ms timer while the game is current; only for a game that animates.
  virtual void Tick() {}
  virtual void Paint() = 0;

  const TGameRow& Row() const;

protected:
  virtual void BeforeSeed() {}
  virtual void Deal() = 0;
  virtual void SaveUndo() = 0;
  virtual void RestoreUndo() = 0;

  // The size and colour settings of this game, within their ranges.
  int SizeSetting() const;
  int ColourSetting() const;
  // Whether this board has had its end flow (solved or blocked).
  bool Finished() const;
  // The first input on a fresh board puts it in play.
  void MarkPlaying();
  // Saves the position before a move, with the score, for one Undo.
  void TakeUndoCopy();
  // The end of a board for games with a time bonus: the bonus goes to 0, the
  // final points are added (never below 0) and the flow for solved or blocked runs.
  void EndBoard(bool solved, int32_t points);

  TFrame& frame_;

private:
  void DealBoard();

  uint8_t mode_;
  int32_t undoScore_ = 0;
  bool undoable_ = false;
};

}  // namespace qdro
