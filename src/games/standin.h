#pragma once

#include "shell/frame.h"

namespace qdro {

// Holds the place of a game that is not built yet: shows its sheet's
// background and otherwise does nothing.
class TStandInGame : public TGame {
public:
  explicit TStandInGame(TFrame& frame) : frame_(frame) {}
  void Reinit() override {}
  void NewBoard() override { Paint(); }
  void ChangeSize(int) override { Paint(); }
  void Click(int, int) override {}
  void Paint() override;
  void Undo() override {}

private:
  TFrame& frame_;
};

}  // namespace qdro
