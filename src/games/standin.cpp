#include "games/standin.h"

namespace qdro {

void TStandInGame::Paint() {
  frame_.Canvas.CopyRect(0, 0, frame_.BoardSheet, 0, 0, kBoardWidth, kBoardHeight);
}

}  // namespace qdro
