#include "shell/controls.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "shell/pressedlook.h"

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
  QToolButton::mousePressEvent(event);
  emit PressedWith(MouseButtonNumber(event->button()));
  // The action may have opened a dialog, which took the release with it.
  if (!(QGuiApplication::mouseButtons() & event->button())) setDown(false);
}

void TGlyphButton::paintEvent(QPaintEvent* event) {
  if (!isDown() && !isChecked()) return QToolButton::paintEvent(event);
  QPainter p(this);
  const QColor face = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                     : palette().color(QPalette::Button);
  PaintPressedButton(p, rect(), face, icon(), iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit PressedWith(MouseButtonNumber(event->button()));
}

}  // namespace qdro
