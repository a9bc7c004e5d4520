// The four tile sheets, each laid out as its game copies from it.
#pragma once

#include <QImage>

namespace qdro::art {

QImage devazoSheet();  // b1.bmp
QImage zeruSheet();    // b2.bmp
QImage ruvuvSheet();   // b3.bmp
QImage zidavSheet();   // b4.bmp

// Sprites cut out of a transparent drawing for AND-then-OR drawing: the picture keeps the
// colours (black where the drawing is empty), the mask is black under the drawing and
// white elsewhere.
struct MaskedSprite {
  QImage picture;
  QImage mask;
};
MaskedSprite maskedSprite(const QImage& drawing);

}  // namespace qdro::art
