// The nine ZERU bricks, shared by the sheet and the game's toolbar button.
#pragma once

#include <QColor>
#include <QImage>

namespace qdro::art {

QColor brickColour(int s);  // s = 1..9
QImage brickTile(int s, int size);

}  // namespace qdro::art
