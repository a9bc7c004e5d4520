#include "shell/controls.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

namespace qdro {

int MouseButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return 0;
  }
}

TPaintBox::TPaintBox(TSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Refresh() {
  const QRect changed = surface_.TakeChangedArea();
  if (!changed.isEmpty()) update(changed);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter(this).drawImage(event->rect(), std::as_const(surface_).Image(), event->rect());
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  emit Pressed(MouseButtonNumber(event->button()), event->position().toPoint());
}

TGlyphButton::TGlyphButton(QWidget* parent, QRect geometry, const QString& glyph, int glyphCount)
    : QToolButton(parent) {
  setGeometry(geometry);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  const QPixmap strip(QStringLiteral(":/media/%1.png").arg(glyph));
  const int w = strip.width() / glyphCount;
  QIcon icon;
  icon.addPixmap(strip.copy(0, 0, w, strip.height()), QIcon::Normal);
  if (glyphCount > 1) icon.addPixmap(strip.copy(w, 0, w, strip.height()), QIcon::Disabled);
  setIcon(icon);
  setIconSize(QSize(w, strip.height()));
}

void TGlyphButton::mousePressEvent(QMouseEvent* event) {
  emit PressedWith(MouseButtonNumber(event->button()));
  QToolButton::mousePressEvent(event);
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit PressedWith(MouseButtonNumber(event->button()));
}

}  // namespace qdro
