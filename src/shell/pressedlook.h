#pragma once

#include <QIcon>
#include <QRect>

class QPainter;

namespace qdro {

// The look of a toolbar button that is down: sunk into the toolbar, with a
// deep shadow along its top and left edges, a light edge below and right, a
// darker face and the glyph moved down and right by one pixel. It must read as
// pressed at a glance, whichever of its two looks the glyph shows.
void PaintPressedButton(QPainter& p, const QRect& r, const QColor& face, const QIcon& icon,
                        QSize iconSize, QIcon::Mode mode);

}  // namespace qdro
