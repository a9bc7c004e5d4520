#pragma once

#include "shell/frame.h"

namespace qdro {

// Holds the place of a game that is not built yet: shows its sheet's
// background and otherwise does nothing.
template <uint8_t Mode>
class TStandIn : public TGame {
public:
  explicit TStandIn(TFrame& frame) : TGame(frame, Mode) {}
  void Click(int, int) override {}
  void Paint() override {
    frame_.Canvas.CopyRect(0, 0, frame_.BoardSheet, 0, 0, kBoardWidth, kBoardHeight);
  }

protected:
  void Deal() override {}
  void SaveUndo() override {}
  void RestoreUndo() override {}
};

using TStandInDevazo = TStandIn<gmDevazo>;

}  // namespace qdro
