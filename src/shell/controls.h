#pragma once

#include <QToolButton>
#include <QWidget>

#include "platform/surface.h"

namespace qdro {

// Shows a retained surface 1:1 and reports mouse presses as 0 left, 1 right,
// 2 middle with the press position.
class TPaintBox : public QWidget {
  Q_OBJECT
public:
  TPaintBox(TSurface& surface, QWidget* parent);
  // Schedules a repaint of what changed on the surface since the last refresh.
  void Refresh();

signals:
  void Pressed(int button, QPoint at);

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  TSurface& surface_;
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

int MouseButtonNumber(Qt::MouseButton button);

}  // namespace qdro
