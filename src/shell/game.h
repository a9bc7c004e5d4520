#pragma once

#include <cstdint>

namespace qdro {

// The operations the shell calls on a game. One instance per game lives for
// the whole run; a game keeps its board between calls and reaches the rest of
// the program only through the frame it was made with.
class TGame {
public:
  virtual ~TGame() = default;

  // Deals a board for the mode's first showing (no painting, score untouched).
  virtual void Reinit() = 0;
  // Deals a board for the new-board button and paints it.
  virtual void NewBoard() = 0;
  // button: 0 left = next larger size, 1 right = next smaller, 2 middle = same.
  virtual void ChangeSize(int button) = 0;
  // Only ZERU has a colour count; the others ignore it.
  virtual void ChangeColours(int /*button*/) {}
  // A mouse press at board pixel (x, y), any button.
  virtual void Click(int x, int y) = 0;
  // A 16-bit virtual key code; only DEVAZO is played with keys.
  virtual void KeyDown(uint16_t /*key*/) {}
  // The 50 ms timer while the game is on screen; only DEVAZO animates by it.
  virtual void Tick() {}
  virtual void Paint() = 0;
  virtual void Undo() = 0;
};

}  // namespace qdro
