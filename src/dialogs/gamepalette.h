#pragma once

#include <QPalette>

namespace qdro {

// The colours the game's windows are drawn in: black text on the light grey of
// classic buttons, whatever the desktop's colour scheme. The game's pictures and
// dialog backdrops are made for it; a dark scheme would turn texts white on them.
QPalette GamePalette();

}  // namespace qdro
