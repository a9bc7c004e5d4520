#include "shell/controls.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "shell/pressedlook.h"

namespace qdro {

int MouseButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return 0;
  }
}

TPaintBox::TPaintBox(const TSurface& surface, QWidget* parent)
    : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::Refresh() {
  if (surface_.Changes() != shown_) update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
  shown_ = surface_.Changes();
  QPainter(this).drawImage(0, 0, surface_.Image());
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
