/*
 * Provides the drawing toolkit the artwork generator builds on: a seeded generator for repeatable
 * noise, text turned into centred paths that can be shadowed and outlined, gradient and light
 * fills, bevelled tiles, glass panels and arrows, plus pixel passes for grain and a greyed
 * disabled look. Helpers that change the pen or brush wrap the change in save and restore, so the
 * caller's painter state survives. sheetBackground fixes the order of a background: the painted
 * layer, then grain on its raw pixels, then crisp lettering on top. loadLetterFonts registers the
 * face that letterFont asks for by family name.
 */
#include "canvas.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace qdro::art {

// Linear congruential step modulo 2^32 through unsigned wrap-around; the low bits of such a
// generator repeat quickly, so only the top 24 bits are returned.
std::uint32_t Rng::next() {
  state_ = state_ * 1664525u + 1013904223u;
  return state_ >> 8;
}

// next() yields 0 to 2^24 - 1, so dividing by 2^24 gives values in [0, 1); 1.0 itself never comes
// out.
double Rng::unit() { return static_cast<double>(next()) / static_cast<double>(1u << 24); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * unit(); }

// Premultiplied ARGB suits QPainter; saveBmp24 and savePng convert away from it when writing.
QImage blankImage(int w, int h, QColor fill) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

void smooth(QPainter& p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
}

bool loadLetterFonts() {
  const QString dir = QStringLiteral(QDRO_ART_FONT_DIR);
  // addApplicationFont returns -1 on failure; both files are tried even when the first fails, and
  // both must load for true.
  const int bold = QFontDatabase::addApplicationFont(dir + "/LiberationSans-Bold.ttf");
  const int regular = QFontDatabase::addApplicationFont(dir + "/LiberationSans-Regular.ttf");
  return bold >= 0 && regular >= 0;
}

QFont letterFont(double px, bool bold) {
  QFont f(QStringLiteral("Liberation Sans"));
  // QFont needs a positive pixel size, so the size is rounded and kept at 1 or more: 7.5 becomes
  // 8, 0.3 becomes 1.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  f.setBold(bold);
  // With hinting off, outlines are not snapped to the pixel grid, so text drawn at 4x inside
  // supersampled scales down in proportion.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QPainterPath textPath(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  // addText puts the baseline at y = 0; centring then uses the outline's own bounds, so text is
  // centred on its ink rather than on font ascent and descent.
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  path.translate(box.center() - b.center());
  return path;
}

void titleText(QPainter& p, const QString& text, const QFont& font, const QRectF& box, QColor top,
               QColor bottom, QColor outline) {
  const QPainterPath path = textPath(text, font, box);
  p.save();
  p.setPen(Qt::NoPen);
  // Three shadow copies, farthest first, offset by (0.6, 0.9), (1.2, 1.8) and (1.8, 2.7), each at
  // alpha 40, so the shadow is darkest where all three overlap near the letters.
  for (int i = 3; i >= 1; --i) {
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(path.translated(0.6 * i, 0.9 * i));
  }
  const QRectF b = path.boundingRect();
  QLinearGradient g(b.topLeft(), b.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  // The outline grows with the font: 28 px text gets a 2 px outline, and anything under 14 px gets
  // 1.
  p.setPen(QPen(outline, std::max(1.0, font.pixelSize() / 14.0), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(path);
  p.restore();
}

void plainText(QPainter& p, const QString& text, const QFont& font, const QRectF& box,
               QColor colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(textPath(text, font, box));
  p.restore();
}

void addGrain(QImage& img, const QRect& area, int amount, std::uint32_t seed) {
  Rng rng(seed);
  // The area is clipped to the image first, so a rectangle reaching past the edges only changes
  // pixels inside.
  const QRect r = area.intersected(img.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      // d is spread over -amount to amount; with amount 2 the modulus is 5 and d is one of -2 to
      // 2. The same seed gives the same grain every run.
      const int d =
          static_cast<int>(rng.next() % static_cast<std::uint32_t>(2 * amount + 1)) - amount;
      const QRgb c = line[x];
      auto ch = [d](int v) { return std::clamp(v + d, 0, 255); };
      line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), qAlpha(c));
    }
  }
}

void verticalGradient(QPainter& p, const QRectF& r, QColor top, QColor bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void softLight(QPainter& p, const QRectF& r, QPointF centre, double radius, QColor colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  QColor clear = colour;
  clear.setAlpha(0);
  g.setColorAt(1, clear);
  p.fillRect(r, g);
}

QImage sheetBackground(const std::function<void(QPainter&)>& under, std::uint32_t grainSeed,
                       const std::function<void(QPainter&)>& over) {
  QImage bg = blankImage(500, 333, Qt::black);
  {
    QPainter p(&bg);
    smooth(p);
    under(p);
  }
  addGrain(bg, bg.rect(), 2, grainSeed);
  QPainter p(&bg);
  smooth(p);
  over(p);
  return bg;
}

void vignette(QPainter& p, const QRectF& r, int strength) {
  // The radius is three quarters of the longer side and its first 60% stays clear. On a 500 x 333
  // sheet the radius is 375, darkening starts 225 px from the centre, and the corners, about 300
  // px out, get half of strength.
  QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.75);
  g.setColorAt(0, QColor(0, 0, 0, 0));
  g.setColorAt(0.6, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, strength));
  p.fillRect(r, g);
}

void glassPanel(QPainter& p, const QRectF& r, QColor tint, double radius) {
  p.save();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  QColor a = tint;
  a.setAlpha(150);
  QColor b = shade(tint, 0.75);
  b.setAlpha(170);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.setBrush(g);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  // The light rim is inset half a pixel so its 1 px pen lands on whole pixels; the dark rim below
  // is outset half a pixel with a radius one larger, so it hugs the outside.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0, 0, 0, 60), 1));
  p.drawRoundedRect(r.adjusted(-0.5, -0.5, 0.5, 0.5), radius + 1, radius + 1);
  p.restore();
}

void bevelTile(QPainter& p, const QRectF& r, QColor base, double radius, double gloss) {
  p.save();
  p.setPen(Qt::NoPen);
  // This darker full-size shape shows as a 1 px border around the body, which is inset by 1.
  p.setBrush(shade(base, 0.55));
  p.drawRoundedRect(r, radius, radius);
  const QRectF inner = r.adjusted(1, 1, -1, -1);
  QLinearGradient g(inner.topLeft(), inner.bottomRight());
  g.setColorAt(0, shade(base, 1.35));
  g.setColorAt(0.5, base);
  g.setColorAt(1, shade(base, 0.8));
  p.setBrush(g);
  p.drawRoundedRect(inner, radius - 1, radius - 1);
  QLinearGradient shine(inner.topLeft(), QPointF(inner.left(), inner.center().y()));
  shine.setColorAt(0, QColor(255, 255, 255, static_cast<int>(110 * gloss)));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  // The shine covers the upper 55% of the body less one unit and fades to nothing; its alpha is
  // 110 times gloss, so gloss 0.5 gives 55.
  p.drawRoundedRect(inner.adjusted(1.5, 1, -1.5, -inner.height() * 0.45), radius - 2, radius - 2);
  p.restore();
}

void arrow(QPainter& p, QPointF a, QPointF b, QColor colour, double width) {
  p.save();
  const QLineF line(a, b);
  // The head length scales with the stroke: the default width 1.6 gives about 6.0.
  const double head = 2.8 * width + 1.5;
  QLineF back(b, a);
  back.setLength(head);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  // The shaft stops where the head begins, so its round cap does not poke out past the tip.
  p.drawLine(QLineF(a, back.p2()));
  QLineF l1 = back;
  // setAngle keeps b fixed, so turning the backward segment by plus and minus 28 degrees gives the
  // head's two back corners.
  l1.setAngle(back.angle() + 28);
  QLineF l2 = back;
  l2.setAngle(back.angle() - 28);
  QPolygonF tip;
  tip << b << l1.p2() << l2.p2();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(tip);
  p.restore();
}

QColor shade(QColor c, double factor) {
  float h = 0, s = 0, v = 0, a = 0;
  c.getHsvF(&h, &s, &v, &a);
  // Example: value 0.8 times 1.35 is 1.08, so value is capped at 1 and saturation drops by 0.08;
  // factors under 1 only darken.
  double nv = v * factor;
  double ns = s;
  if (nv > 1.0) {  // Past full value, lighten by giving up saturation instead.
    ns = std::max(0.0, s - (nv - 1.0));
    nv = 1.0;
  }
  return QColor::fromHsvF(h, static_cast<float>(ns), static_cast<float>(nv), a);
}

bool saveBmp24(const QImage& img, const QString& path) {
  return img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool savePng(const QImage& img, const QString& path) {
  // hasAlphaChannel depends on the format, so every image from blankImage counts as having alpha
  // even when it is fully opaque; ARGB32 undoes the premultiplication before writing.
  const QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                           : img.convertToFormat(QImage::Format_RGB888);
  return out.save(path, "PNG");
}

QImage disabledLook(const QImage& img) {
  // Straight, not premultiplied, ARGB lets the colour channels be rewritten apart from alpha.
  QImage out = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb c = line[x];
      // Grey is squeezed into 120 to 205 (black becomes 120, white 205), and alpha is cut to 3/5,
      // so 255 becomes 153.
      const int g = 120 + qGray(c) / 3;
      line[x] = qRgba(g, g, g, qAlpha(c) * 3 / 5);
    }
  }
  return out;
}

QImage sideBySide(const QImage& left, const QImage& right) {
  // The canvas starts transparent, so when the heights differ the shorter image leaves a
  // transparent band below it.
  QImage out = blankImage(left.width() + right.width(), std::max(left.height(), right.height()));
  QPainter p(&out);
  p.drawImage(0, 0, left);
  p.drawImage(left.width(), 0, right);
  return out;
}

}  // namespace qdro::art
