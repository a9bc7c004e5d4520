#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <QToolButton>
#include <QWidget>
#include <optional>

#include "platform/surface.h"

namespace qdro {

// Shows a retained surface pixel for pixel (on a scaled screen each pixel a
// sharp block) and reports mouse presses as 0 left, 1 right, 2 middle with the
// board pixel under the press. A box that shows a number, such as the score,
// also gives it to screen readers, which hear of every change.
class TPaintBox : public QWidget {
  Q_OBJECT
public:
  TPaintBox(TSurface& surface, QWidget* parent);
  // Schedules a repaint of what changed on the surface since the last refresh.
  void Refresh();
  void SetAccessibleValue(int value);
  std::optional<int> AccessibleValue() const { return value_; }

signals:
  void Pressed(int button, QPoint at);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  TSurface& surface_;
  std::optional<int> value_;
};

// A flat toolbar button with a glyph image that holds the normal look, and
// optionally the disabled look beside it. Reports presses of any mouse button.
// Down, whether toggled or held, it looks sunk into the toolbar.
class TGlyphButton : public QToolButton {
  Q_OBJECT
public:
  TGlyphButton(QWidget* parent, QRect geometry, const QString& glyph, int glyphCount);

signals:
  void PressedWith(int button);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

// An invisible area over the board that takes presses away from it and can
// carry a hint.
class TShape : public QWidget {
  Q_OBJECT
public:
  explicit TShape(QWidget* parent);

signals:
  void PressedWith(int button);

protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// Draws the text of labels and buttons set in a bitmap face on a scaled screen
// from its own pixels, each a sharp block like the art around it: the face has
// no strike at the larger size, and a smaller strike comes out small and spread
// apart. Scalable faces are drawn at the larger size as they are.
class TPixelTextStyle : public QProxyStyle {
public:
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// Adds a picture to an icon at every whole-number screen scale, its pixels as
// sharp blocks: left to itself, an icon stretches its one picture smoothly and
// blurs it.
void AddSharpPixmaps(QIcon& icon, const QPixmap& picture, QIcon::Mode mode = QIcon::Normal);

int MouseButtonNumber(Qt::MouseButton button);
// The pixel that holds a position: on a scaled screen a press lands between
// pixels, and rounding would move it into the next one.
QPoint BoardPixel(QPointF at);

}  // namespace qdro
