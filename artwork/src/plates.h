// The seven ZIDAV plates, shared by the sheet and the toolbar button.
#pragma once

#include <QColor>
#include <QImage>

namespace qdro::art {

QColor plateColour(int i);  // i = 1..7
// Plate i with its pips (or star for the seventh) on the tray colour.
QImage plateTile(int i, int size);

}  // namespace qdro::art
