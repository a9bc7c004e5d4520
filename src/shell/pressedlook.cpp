#include "shell/pressedlook.h"

#include <QPainter>

namespace qdro {

void PaintPressedButton(QPainter& p, const QRect& r, const QColor& face, const QIcon& icon,
                        QSize iconSize, QIcon::Mode mode) {
  // Shades of the toolbar's own face, so the button sits in whatever colour
  // the toolbar has; the shadow stays at least 3:1 against it.
  const QColor shadow = face.darker(260);
  p.fillRect(r, face.darker(122));
  p.fillRect(QRect(r.left(), r.top(), r.width(), 2), shadow);
  p.fillRect(QRect(r.left(), r.top(), 2, r.height()), shadow);
  p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), face.lighter(125));
  p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), face.lighter(125));
  const QRect glyph(r.topLeft() + QPoint(1 + (r.width() - iconSize.width()) / 2,
                                         1 + (r.height() - iconSize.height()) / 2),
                    iconSize);
  icon.paint(&p, glyph, Qt::AlignCenter, mode);
}

}  // namespace qdro
