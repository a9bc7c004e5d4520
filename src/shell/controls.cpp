#include "shell/controls.h"

#include <QAccessibleValueChangeEvent>
#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/fonts.h"
#include "platform/media.h"
#include "shell/pressedlook.h"

namespace qdro {

namespace {

// A paint box as a screen reader sees it: a picture, or the text of the number
// it shows, which it also offers as a value.
class TPaintBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
  explicit TPaintBoxAccessible(TPaintBox* box) : QAccessibleWidget(box), box_(box) {}

  QAccessible::Role role() const override {
    return box_->AccessibleValue() ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value && box_->AccessibleValue())
      return QString::number(*box_->AccessibleValue());
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface && box_->AccessibleValue())
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QVariant currentValue() const override { return box_->AccessibleValue().value_or(0); }
  void setCurrentValue(const QVariant&) override {}  // it only shows the number
  QVariant maximumValue() const override { return std::numeric_limits<int>::max(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

private:
  TPaintBox* box_;
};

QAccessibleInterface* PaintBoxAccessible(const QString&, QObject* object) {
  auto* box = qobject_cast<TPaintBox*>(object);
  return box != nullptr ? new TPaintBoxAccessible(box) : nullptr;
}

}  // namespace

int MouseButtonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return 0;
  }
}

TPaintBox::TPaintBox(TSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  static const bool known = (QAccessible::installFactory(&PaintBoxAccessible), true);
  Q_UNUSED(known);
}

void TPaintBox::SetAccessibleValue(int value) {
  if (value_ == value) return;
  value_ = value;
  QAccessibleValueChangeEvent event(this, value);
  QAccessible::updateAccessibility(&event);
}

void TPaintBox::Refresh() {
  const QRect changed = surface_.TakeChangedArea();
  // Painted at once rather than queued: DEVAZO changes a cell on every timer
  // tick, and a queued update costs the event loop another round each time.
  if (!changed.isEmpty()) repaint(changed);
}

QPoint BoardPixel(QPointF at) {
  return QPoint(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void TPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(event->rect(), std::as_const(surface_).Image(), event->rect());
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  // The event's own position was already rounded when the window handed it
  // on; the window-relative one still holds the fraction.
  const QPointF origin = mapTo(window(), QPoint(0, 0));
  emit Pressed(MouseButtonNumber(event->button()), BoardPixel(event->scenePosition() - origin));
}

namespace {

// The whole factor of a scaled device, 1 on any other.
int WholeFactor(qreal ratio) { return ratio >= 2 ? static_cast<int>(std::lround(ratio)) : 1; }

int ScaleOf(const QPainter& painter) { return WholeFactor(painter.device()->devicePixelRatio()); }

// Runs a drawing at one pixel per window pixel and shows the result doubled
// pixel for pixel. Some elements reach a little outside the box they are given.
template <typename Draw>
void DrawInWindowPixels(QPainter& painter, const QRect& box, Draw draw) {
  const QRect area = box.adjusted(-2, -2, 2, 2);
  QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter inLayer(&layer);
    inLayer.translate(-area.topLeft());
    inLayer.setPen(painter.pen());
    inLayer.setBrush(painter.brush());
    inLayer.setFont(painter.font());
    inLayer.setRenderHints(painter.renderHints());
    draw(inLayer);
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(area.topLeft(), layer);
  painter.restore();
}

// A scalable face in place of a bitmap one, narrowed or widened so that the
// text takes the room the layout measured with the bitmap face.
QFont ScalableStandIn(const QFont& bitmap, const QString& text) {
  const QFontMetrics bitmapMetrics(bitmap);
  QFont standIn = UiFont(QStringLiteral("Arial"), bitmapMetrics.ascent(), bitmap.bold());
  standIn.setItalic(bitmap.italic());
  standIn.setUnderline(bitmap.underline());
  int bitmapWidth = 0;
  int standInWidth = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    bitmapWidth = std::max(bitmapWidth, bitmapMetrics.horizontalAdvance(line));
    standInWidth = std::max(standInWidth, QFontMetrics(standIn).horizontalAdvance(line));
  }
  if (bitmapWidth > 0 && standInWidth > 0) standIn.setStretch(100 * bitmapWidth / standInWidth);
  return standIn;
}

}  // namespace

QPixmap SharpPixmap(const QPixmap& picture, qreal ratio) {
  const int factor = WholeFactor(ratio);
  QPixmap scaled =
      picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(factor);
  return scaled;
}

void AddSharpPixmaps(QIcon& icon, const QPixmap& picture, QIcon::Mode mode) {
  // Up to the largest whole factor of any screen: more would only cost start-up time.
  qreal largest = 1;
  for (const QScreen* screen : QGuiApplication::screens())
    largest = std::max(largest, screen->devicePixelRatio());
  for (int factor = 1; factor <= std::min(4, static_cast<int>(std::ceil(largest))); ++factor)
    icon.addPixmap(SharpPixmap(picture, factor), mode);
}

void TPixelTextStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                   const QPalette& palette, bool enabled, const QString& text,
                                   QPalette::ColorRole textRole) const {
  if (ScaleOf(*painter) == 1 ||
      QFontDatabase::isSmoothlyScalable(QFontInfo(painter->font()).family())) {
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    return;
  }
  const QFont bitmap = painter->font();
  painter->setFont(ScalableStandIn(bitmap, text));
  QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
  painter->setFont(bitmap);
}

void TPixelTextStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  if (ScaleOf(*painter) == 1) return QProxyStyle::drawPrimitive(element, option, painter, widget);
  DrawInWindowPixels(*painter, option->rect,
                     [&](QPainter& p) { QProxyStyle::drawPrimitive(element, option, &p, widget); });
}

void TPixelTextStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
  // Frames hold no text; every other control draws its parts through the
  // calls above.
  if (element != CE_ShapedFrame || ScaleOf(*painter) == 1)
    return QProxyStyle::drawControl(element, option, painter, widget);
  DrawInWindowPixels(*painter, option->rect,
                     [&](QPainter& p) { QProxyStyle::drawControl(element, option, &p, widget); });
}

void DrawEdge(QPainter& p, const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
  p.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
  p.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
  p.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
  p.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
}

TGlyphButton::TGlyphButton(QWidget* parent, QRect geometry, const QString& glyph, int glyphCount)
    : QToolButton(parent) {
  setGeometry(geometry);
  setAutoRaise(true);
  setFocusPolicy(Qt::NoFocus);
  const QPixmap strip = MediaPixmap(glyph + QStringLiteral(".png"));
  const int w = strip.width() / glyphCount;
  QIcon icon;
  AddSharpPixmaps(icon, strip.copy(0, 0, w, strip.height()), QIcon::Normal);
  if (glyphCount > 1) AddSharpPixmaps(icon, strip.copy(w, 0, w, strip.height()), QIcon::Disabled);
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
  PaintPressedButton(p, rect(), face, icon(), iconSize(),
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::mousePressEvent(QMouseEvent* event) {
  event->accept();
  emit PressedWith(MouseButtonNumber(event->button()));
}

}  // namespace qdro
