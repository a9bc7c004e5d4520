// Drawing helpers shared by every picture of the generator.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>

namespace qdro::art {

// A small deterministic generator so that every run draws the same pixels.
class Rng {
public:
  explicit Rng(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next();
  double unit();  // 0 <= x < 1
  double range(double lo, double hi);

private:
  std::uint32_t state_;
};

// An opaque or transparent ARGB canvas of the given size.
QImage blankImage(int w, int h, QColor fill = Qt::transparent);

// A painter with antialiasing on for shapes, text and scaled images.
void smooth(QPainter& p);

// Liberation Sans (bold or regular) at the given pixel size.
QFont letterFont(double px, bool bold = true);

// Loads the lettering fonts; call once before any text is drawn.
bool loadLetterFonts();

// Text as a path, centred in the box, so it can be filled, outlined and shadowed.
QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box);

// Text with a soft drop shadow, an outline and a vertical gradient fill.
void titleText(QPainter& p, const QString& text, const QFont& font, const QRectF& box, QColor top,
               QColor bottom, QColor outline);

// Plain centred text.
void plainText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
               QColor colour);

// Fine grain over a rectangle: each pixel brightened or darkened by up to `amount`.
void addGrain(QImage& img, const QRect& area, int amount, std::uint32_t seed);

// A vertical two-colour gradient over a rectangle.
void verticalGradient(QPainter& p, const QRectF& r, QColor top, QColor bottom);

// A pool of coloured light fading out from `centre` over `radius`, laid over the rectangle.
void softLight(QPainter& p, const QRectF& r, QPointF centre, double radius, QColor colour);

// A 500 x 333 game background: `under` is painted first and gets a fine grain, then
// `over` (lettering and legends) is painted on top, crisp.
QImage sheetBackground(const std::function<void(QPainter&)>& under, std::uint32_t grainSeed,
                       const std::function<void(QPainter&)>& over);

// A darkening vignette around the edges of a rectangle.
void vignette(QPainter& p, const QRectF& r, int strength);

// A rounded, translucent panel with a light rim, used for the rules legends.
void glassPanel(QPainter& p, const QRectF& r, QColor tint, double radius = 8);

// A rounded tile with a bevel: light top-left, dark bottom-right, gradient body,
// and a gloss over its upper half (gloss 1 = full strength).
void bevelTile(QPainter& p, const QRectF& r, QColor base, double radius, double gloss = 1.0);

// A small arrow from a to b with a filled head.
void arrow(QPainter& p, QPointF a, QPointF b, QColor colour, double width = 1.6);

// Colours made lighter or darker by a factor in HSV value, keeping the hue.
QColor shade(QColor c, double factor);

// Writes a 24-bit BMP (no alpha), returning false on failure.
bool saveBmp24(const QImage& img, const QString& path);

// Writes a PNG, keeping alpha if the image has it.
bool savePng(const QImage& img, const QString& path);

// The image with every pixel's colour turned grey and faded, for disabled glyphs.
QImage disabledLook(const QImage& img);

// Two images of equal size side by side.
QImage sideBySide(const QImage& left, const QImage& right);

// A picture drawn at 4x and scaled down smoothly: crisp small glyphs with clean edges.
template <typename Draw>
QImage supersampled(int w, int h, Draw draw, QColor fill = Qt::transparent) {
  constexpr int k = 4;
  QImage big = blankImage(w * k, h * k, fill);
  {
    QPainter p(&big);
    smooth(p);
    p.scale(k, k);
    draw(p);
  }
  return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace qdro::art
