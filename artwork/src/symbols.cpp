/*
 * Builds the painter paths for brick symbols and draws the six emblems. radialPath places points
 * round a centre and is the base of both starPath and polygonPath. shapePath fits each Shape into
 * a square centred in a box, using those two functions or its own curve builders. embossShape
 * gives any such path a shadow, a highlight and a face. drawEmblem picks one drawer per Emblem and
 * wraps it in save/restore, so the pens and brushes each drawer sets stay inside the call.
 */
#include "symbols.h"

#include "canvas.h"

#include <QtMath>
#include <cmath>
#include <functional>

namespace qdro::art {

namespace {

// A closed path through `corners` points round the centre, the first pointing up.
QPainterPath radialPath(QPointF centre, int corners, const std::function<double(int)>& radius) {
  // Point i sits at angle -90° + i·360°/corners, so point 0 is straight up. Its distance comes
  // from radius(i), which is called once for each coordinate.
  QPainterPath path;
  for (int i = 0; i < corners; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / corners;
    const QPointF pt(centre.x() + radius(i) * std::cos(a), centre.y() + radius(i) * std::sin(a));
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  return path;
}

}  // namespace

// Doubles the point count and alternates radii: even corners are tips at `outer`, odd ones are
// notches at outer*innerRatio. With 5 points, outer 10 and ratio 0.45, the tips lie 72° apart at
// radius 10, with notches at radius 4.5 halfway between.
QPainterPath starPath(QPointF centre, double outer, double innerRatio, int points) {
  return radialPath(centre, 2 * points,
                    [=](int i) { return i % 2 == 0 ? outer : outer * innerRatio; });
}

// Gives a regular polygon with one corner straight up, so 4 corners make a diamond and 3 make an
// upward triangle.
QPainterPath polygonPath(QPointF centre, double radius, int corners) {
  return radialPath(centre, corners, [=](int) { return radius; });
}

namespace {

// The point sits at 95% of the height and the two lobes meet in a dip at 28%. Some control points
// lie at -0.05w, 1.05w and -0.02h, so the curves may reach slightly past the box.
QPainterPath heartPath(const QRectF& b) {
  const double w = b.width();
  const double h = b.height();
  const double x = b.left();
  const double y = b.top();
  QPainterPath path;
  path.moveTo(x + w / 2, y + h * 0.95);
  path.cubicTo(x + w * 0.1, y + h * 0.65, x - w * 0.05, y + h * 0.3, x + w * 0.2, y + h * 0.1);
  path.cubicTo(x + w * 0.35, y - h * 0.02, x + w * 0.5, y + h * 0.12, x + w * 0.5, y + h * 0.28);
  path.cubicTo(x + w * 0.5, y + h * 0.12, x + w * 0.65, y - h * 0.02, x + w * 0.8, y + h * 0.1);
  path.cubicTo(x + w * 1.05, y + h * 0.3, x + w * 0.9, y + h * 0.65, x + w / 2, y + h * 0.95);
  path.closeSubpath();
  return path;
}

QPainterPath crescentPath(const QRectF& b) {
  QPainterPath full;
  full.addEllipse(b);
  QPainterPath bite;
  // An equal ellipse, moved right by 38% of the width and up by 12% of the height, is cut away.
  // The lower-left part of the disc is left, with its horns towards the upper right.
  bite.addEllipse(b.translated(b.width() * 0.38, -b.height() * 0.12));
  return full.subtracted(bite);
}

QPainterPath plusPath(const QRectF& b) {
  // Both bars are 34% of the box width thick, so the cross is even only in a square box, which is
  // what shapePath passes. Uniting the bars keeps the overlap as one filled area.
  const double t = b.width() * 0.34;
  QPainterPath path;
  path.addRoundedRect(QRectF(b.center().x() - t / 2, b.top(), t, b.height()), t * 0.2, t * 0.2);
  QPainterPath bar;
  bar.addRoundedRect(QRectF(b.left(), b.center().y() - t / 2, b.width(), t), t * 0.2, t * 0.2);
  return path.united(bar);
}

}  // namespace

QPainterPath shapePath(Shape s, const QRectF& box) {
  const QPointF c = box.center();
  // r is half the smaller side, so every symbol fits a square centred in the box. For example,
  // brickTile's QRectF(9, 9, 14, 14) gives c = (16, 16) and r = 7.
  const double r = std::min(box.width(), box.height()) / 2;
  QPainterPath path;
  switch (s) {
    case Shape::Circle: path.addEllipse(c, r * 0.9, r * 0.9); break;
    case Shape::Square:
      path.addRoundedRect(QRectF(c.x() - r * 0.8, c.y() - r * 0.8, r * 1.6, r * 1.6), r * 0.2,
                          r * 0.2);
      break;
    // Unshifted, an upward triangle of radius 1.05r would reach 1.05r above the centre but only
    // 0.525r below it. Lowering it by 0.18r moves the top to 0.87r above and the base to 0.705r
    // below.
    case Shape::Triangle: path = polygonPath(c + QPointF(0, r * 0.18), r * 1.05, 3); break;
    case Shape::Diamond: path = polygonPath(c, r, 4); break;
    case Shape::Star: path = starPath(c + QPointF(0, r * 0.06), r * 1.05, 0.45); break;
    // The box is 1.9r tall and starts 0.9r above the centre, so the heart ends exactly r below it.
    case Shape::Heart: path = heartPath(QRectF(c.x() - r, c.y() - r * 0.9, 2 * r, 1.9 * r)); break;
    case Shape::Plus:
      path = plusPath(QRectF(c.x() - r * 0.9, c.y() - r * 0.9, r * 1.8, r * 1.8));
      break;
    case Shape::Hexagon: path = polygonPath(c, r * 0.95, 6); break;
    case Shape::Crescent:
      path = crescentPath(QRectF(c.x() - r * 0.95, c.y() - r * 0.95, r * 1.9, r * 1.9));
      break;
  }
  return path;
}

// The order of the fills matters. The dark copy is shifted down-right and the light copy up-left,
// then the face is drawn over both, so only thin shadow and rim edges show. Save and restore keep
// the caller's pen, which brickTile sets after this call.
void embossShape(QPainter& p, const QPainterPath& path, QColor face) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawPath(path.translated(0.5, 0.8));
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawPath(path.translated(-0.4, -0.5));
  p.setBrush(face);
  p.drawPath(path);
  p.restore();
}

QColor emblemColour(Emblem e) {
  switch (e) {
    case Emblem::Sun: return QColor(255, 190, 40);
    case Emblem::Moon: return QColor(70, 80, 170);
    case Emblem::Flame: return QColor(225, 70, 40);
    case Emblem::Drop: return QColor(40, 150, 230);
    case Emblem::Leaf: return QColor(80, 175, 60);
    case Emblem::Snowflake: return QColor(175, 215, 235);
  }
  // Reached only for a value outside the six listed enumerators.
  return Qt::gray;
}

namespace {

// Fills a path with a gradient along `from`-`to` and outlines it.
void gradientShape(QPainter& p, const QPainterPath& path, QLineF along, QColor c0, QColor c1,
                   const QPen& outline) {
  // The gradient runs along `along` in the painter's coordinates, so callers pass a diagonal of
  // the shape's box to shade it from one corner to the other.
  QLinearGradient g(along.p1(), along.p2());
  g.setColorAt(0, c0);
  g.setColorAt(1, c1);
  p.setPen(outline);
  p.setBrush(g);
  p.drawPath(path);
}

void drawSun(QPainter& p, const QRectF& b) {
  const QPointF c = b.center();
  const double r = b.width() / 2;
  // Eight rays, one every 45°, run from 0.62r to 0.92r, with r half the box width. They are drawn
  // before the disc of radius 0.45r, whose gradient centre is moved up-left by 0.15r.
  p.setPen(QPen(QColor(255, 250, 210), r * 0.13, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    p.drawLine(QPointF(c.x() + std::cos(a) * r * 0.62, c.y() + std::sin(a) * r * 0.62),
               QPointF(c.x() + std::cos(a) * r * 0.92, c.y() + std::sin(a) * r * 0.92));
  }
  QRadialGradient g(c - QPointF(r * 0.15, r * 0.15), r * 0.5);
  g.setColorAt(0, QColor(255, 255, 235));
  g.setColorAt(1, QColor(255, 225, 120));
  p.setPen(QPen(QColor(200, 120, 0), r * 0.06));
  p.setBrush(g);
  p.drawEllipse(c, r * 0.45, r * 0.45);
}

void drawMoon(QPainter& p, const QRectF& b) {
  const double r = b.width() / 2;
  // The crescent sits in a centred disc 1.44r wide. The two four-pointed stars, at (+0.42r,
  // -0.35r) and (+0.55r, +0.3r), fall in the bite on its right.
  const QRectF disc(b.center().x() - r * 0.72, b.center().y() - r * 0.72, r * 1.44, r * 1.44);
  gradientShape(p, shapePath(Shape::Crescent, disc), QLineF(disc.topLeft(), disc.bottomRight()),
                QColor(255, 255, 240), QColor(215, 215, 190),
                QPen(QColor(30, 30, 80, 160), r * 0.05));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 230));
  p.drawPath(starPath(b.center() + QPointF(r * 0.42, -r * 0.35), r * 0.2, 0.42, 4));
  p.drawPath(starPath(b.center() + QPointF(r * 0.55, r * 0.3), r * 0.12, 0.42, 4));
}

void drawFlame(QPainter& p, const QRectF& b) {
  const double w = b.width();
  const double x = b.left();
  const double y = b.top();
  // s scales the flame's width and dy lowers its tip and upper sides, while the base points stay
  // fixed. The inner flame (half width, tip 0.3w lower) is drawn without a pen over the outer one,
  // sharing its base.
  auto flame = [&](double s, double dy) {
    QPainterPath f;
    const double cx = x + w / 2;
    f.moveTo(cx, y + w * (0.08 + dy));
    f.cubicTo(cx + w * 0.34 * s, y + w * (0.35 + dy), cx + w * 0.4 * s, y + w * 0.7,
              cx + w * 0.22 * s, y + w * 0.86);
    f.cubicTo(cx + w * 0.08 * s, y + w * 0.96, cx - w * 0.08 * s, y + w * 0.96, cx - w * 0.22 * s,
              y + w * 0.86);
    f.cubicTo(cx - w * 0.4 * s, y + w * 0.7, cx - w * 0.3 * s, y + w * (0.45 + dy),
              cx - w * 0.1 * s, y + w * (0.38 + dy));
    f.cubicTo(cx - w * 0.05 * s, y + w * (0.3 + dy), cx + w * 0.02 * s, y + w * (0.2 + dy), cx,
              y + w * (0.08 + dy));
    f.closeSubpath();
    return f;
  };
  p.setPen(QPen(QColor(120, 20, 0, 170), w * 0.03));
  p.setBrush(QColor(255, 200, 60));
  p.drawPath(flame(1.0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 245, 190));
  p.drawPath(flame(0.5, 0.3));
}

void drawDrop(QPainter& p, const QRectF& b) {
  const double w = b.width();
  const double cx = b.center().x();
  const double y = b.top();
  // The drop uses the width for its vertical measures too, so it fills a square box: the tip is at
  // 0.08w, it is widest (±0.33w) at 0.66w and the bottom is at 0.94w.
  QPainterPath d;
  d.moveTo(cx, y + w * 0.08);
  d.cubicTo(cx + w * 0.1, y + w * 0.3, cx + w * 0.33, y + w * 0.48, cx + w * 0.33, y + w * 0.66);
  d.cubicTo(cx + w * 0.33, y + w * 0.86, cx + w * 0.17, y + w * 0.94, cx, y + w * 0.94);
  d.cubicTo(cx - w * 0.17, y + w * 0.94, cx - w * 0.33, y + w * 0.86, cx - w * 0.33, y + w * 0.66);
  d.cubicTo(cx - w * 0.33, y + w * 0.48, cx - w * 0.1, y + w * 0.3, cx, y + w * 0.08);
  d.closeSubpath();
  gradientShape(p, d, QLineF(b.topLeft(), b.bottomRight()), QColor(230, 250, 255),
                QColor(150, 215, 255), QPen(QColor(0, 40, 110, 170), w * 0.03));
  p.setPen(QPen(QColor(255, 255, 255, 230), w * 0.06, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Arc angles are in sixteenths of a degree: the highlight starts at 150° and sweeps 70°
  // counter-clockwise on the drop's left side.
  p.drawArc(QRectF(cx - w * 0.22, y + w * 0.52, w * 0.3, w * 0.3), 150 * 16, 70 * 16);
}

void drawLeaf(QPainter& p, const QRectF& b) {
  const double w = b.width();
  const double x = b.left();
  const double y = b.top();
  QPainterPath leaf;
  // The tip is at the upper right (0.86w, 0.12w) and the stem end at the lower left. The vein
  // starts just past the stem end and curves towards the tip.
  leaf.moveTo(x + w * 0.18, y + w * 0.84);
  leaf.cubicTo(x + w * 0.1, y + w * 0.4, x + w * 0.45, y + w * 0.12, x + w * 0.86, y + w * 0.12);
  leaf.cubicTo(x + w * 0.88, y + w * 0.55, x + w * 0.6, y + w * 0.88, x + w * 0.18, y + w * 0.84);
  leaf.closeSubpath();
  gradientShape(p, leaf, QLineF(b.topRight(), b.bottomLeft()), QColor(220, 255, 170),
                QColor(150, 225, 100), QPen(QColor(20, 70, 10, 180), w * 0.03));
  p.setPen(QPen(QColor(40, 110, 20), w * 0.045, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath vein;
  vein.moveTo(x + w * 0.12, y + w * 0.92);
  vein.quadTo(x + w * 0.45, y + w * 0.55, x + w * 0.8, y + w * 0.2);
  p.drawPath(vein);
}

void drawSnowflake(QPainter& p, const QRectF& b) {
  const QPointF c = b.center();
  const double r = b.width() * 0.42;
  // The same strokes are drawn twice: first wide in dark blue, then narrow in white on top, which
  // leaves a dark outline round each white arm.
  for (int pass = 0; pass < 2; ++pass) {
    const QColor col = pass == 0 ? QColor(30, 70, 120, 200) : QColor(255, 255, 255);
    const double width = pass == 0 ? r * 0.22 : r * 0.11;
    p.setPen(QPen(col, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 3;
      const QPointF tip(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
      p.drawLine(c, tip);
      const QPointF mid(c.x() + std::cos(a) * r * 0.6, c.y() + std::sin(a) * r * 0.6);
      // Each arm gets two branches at 0.6r along it, turned ±45° from the arm and 0.3r long.
      for (int side = -1; side <= 1; side += 2) {
        const double ba = a + side * M_PI / 4;
        p.drawLine(mid, mid + QPointF(std::cos(ba) * r * 0.3, std::sin(ba) * r * 0.3));
      }
    }
  }
}

}  // namespace

void drawEmblem(QPainter& p, Emblem e, const QRectF& box) {
  // Save and restore keep any pen, brush or other state a drawer sets from leaking to the caller.
  p.save();
  switch (e) {
    case Emblem::Sun: drawSun(p, box); break;
    case Emblem::Moon: drawMoon(p, box); break;
    case Emblem::Flame: drawFlame(p, box); break;
    case Emblem::Drop: drawDrop(p, box); break;
    case Emblem::Leaf: drawLeaf(p, box); break;
    case Emblem::Snowflake: drawSnowflake(p, box); break;
  }
  p.restore();
}

}  // namespace qdro::art
