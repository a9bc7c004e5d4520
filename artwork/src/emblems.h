// The six RUVUV objects as tiles, shared by the sheet and the toolbar button.
#pragma once

#include "symbols.h"

#include <QImage>

namespace qdro::art {

// The object of a kind (1..6) as a rounded tile with its emblem, on transparency.
QImage objectTile(int kind, int size);

}  // namespace qdro::art
