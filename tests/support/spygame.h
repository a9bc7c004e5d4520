#pragma once

#include <string>
#include <vector>

#include "shell/frame.h"

namespace qdro {

// A game that writes down every call that reaches it into a log the test
// gives, and plays a "move" the way a game does, so that the shell's and the
// frame's part of the board protocol can be watched without any game's rules.
class TSpyGame : public TGame {
public:
  TSpyGame(TFrame& frame, uint8_t mode, std::vector<std::string>& log)
      : TGame(frame, mode), log_(log) {}

  void Click(int x, int y) override {
    log_.push_back("Click " + std::to_string(x) + "," + std::to_string(y));
  }
  void KeyDown(uint16_t key) override { log_.push_back("Key " + std::to_string(key)); }
  void Tick() override { log_.push_back("Tick"); }
  void Paint() override { log_.push_back("Paint"); }

  // A move as a game makes one: the board is in play, the undo copy is taken,
  // then the score changes by points.
  void Move(int32_t points) {
    MarkPlaying();
    TakeUndoCopy();
    frame_.AddScore(points);
  }
  void End(bool solved, int32_t points) { EndBoard(solved, points); }

  uint32_t SeedAtDeal = 0;  // the mode's seed as the deal saw it

protected:
  void BeforeSeed() override { log_.push_back("BeforeSeed"); }
  void Deal() override {
    SeedAtDeal = frame_.ModeSeed[frame_.CurrentMode];
    frame_.RandomBelow(2);
    log_.push_back("Deal");
  }
  void SaveUndo() override { log_.push_back("SaveUndo"); }
  void RestoreUndo() override { log_.push_back("RestoreUndo"); }

private:
  std::vector<std::string>& log_;
};

}  // namespace qdro
