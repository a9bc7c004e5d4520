#include "shell/controls.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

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

QPoint BoardPixel(QPointF at) {
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void TPaintBox::paintEvent(QPaintEvent*) {
  shown_ = surface_.Changes();
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(0, 0, surface_.Image());
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  // The event's own position was already rounded when the window handed it
  // on; the window-relative one still holds the fraction.
  const QPointF origin = mapTo(window(), QPoint(0, 0));
  emit Pressed(MouseButtonNumber(event->button()), BoardPixel(event->scenePosition() - origin));
}

namespace {

// The glyph at every whole-number screen scale, each pixel a sharp block: left
// to itself, an icon stretches its one picture smoothly and blurs it.
void AddSharp(QIcon& icon, const QPixmap& glyph, QIcon::Mode mode) {
  for (int factor = 1; factor <= 4; ++factor) {
    QPixmap scaled = glyph.scaled(glyph.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(factor);
    icon.addPixmap(scaled, mode);
  }
}

}  // namespace

QIcon MediaGlyphs(const QString& file, int glyphs) {
  const QPixmap picture(QStringLiteral(":/media/") + file);
  if (picture.isNull()) return QIcon();
  const int width = picture.width() / glyphs;
  QIcon icon;
  AddSharp(icon, picture.copy(0, 0, width, picture.height()), QIcon::Normal);
  if (glyphs > 1) AddSharp(icon, picture.copy(width, 0, width, picture.height()), QIcon::Disabled);
  return icon;
}

void TPixelTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                   const QPalette& palette, bool enabled, const QString& text,
                                   QPalette::ColorRole textRole) const {
  const qreal ratio = painter->device()->devicePixelRatio();
  if (ratio < 2 || QFontDatabase::isSmoothlyScalable(QFontInfo(painter->font()).family())) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  QImage layer(rect.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter inLayer(&layer);
    inLayer.setFont(painter->font());
    inLayer.setPen(painter->pen());
    QProxyStyle::drawItemText(&inLayer, layer.rect(), flags, palette, enabled, text, textRole);
  }
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter->drawImage(rect.topLeft(), layer);
  painter->restore();
}

TGlyphButton::TGlyphButton(QWidget* parent, QRect geometry, const QString& glyph, int glyphCount)
    : QToolButton(parent) {
  setGeometry(geometry);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  const QIcon icon = MediaGlyphs(glyph + QStringLiteral(".png"), glyphCount);
  setIcon(icon);
  if (!icon.isNull()) setIconSize(icon.availableSizes().first());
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
