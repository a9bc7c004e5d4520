// DEVAZO: a field of pill cells on which a glossy ball rolls.
#include "canvas.h"
#include "games/devazo_sheet.h"
#include "sheets.h"

#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <cmath>

namespace qdro::art {

using namespace devazo_sheet;

namespace {

// Cells with more pills are tinted a little cooler, which helps to read a field at a glance.
const std::array<QColor, kMaxPills> kFull{{QColor(242, 230, 198), QColor(234, 234, 204),
                                           QColor(222, 234, 216), QColor(214, 228, 236),
                                           QColor(228, 218, 238)}};
// The colour of a cell whose pills have been taken; cellTile builds both its flat fill and its
// gradient from this colour.
const QColor kEmptied(58, 84, 92);

// Dice-like places for k pills in a unit square, so the count reads at a glance.
std::vector<QPointF> pillPlaces(int k) {
  // Coordinates are fractions of the cell. Any k other than 1 to 4 gets the five-spot layout.
  const QPointF c(0.5, 0.5), tl(0.27, 0.27), tr(0.73, 0.27), bl(0.27, 0.73), br(0.73, 0.73);
  switch (k) {
    case 1: return {c};
    case 2: return {tl, br};
    case 3: return {tl, c, br};
    case 4: return {tl, tr, bl, br};
    default: return {tl, tr, c, bl, br};
  }
}

// Draws a capsule at 40 degrees, half red and half cream, with its width 0.52 of its length; the
// corner radius of w / 2 makes the ends fully round.
void drawPill(QPainter& p, QPointF centre, double len, bool ghost) {
  p.save();
  p.translate(centre);
  p.rotate(-40);
  const double w = len * 0.52;
  const QRectF body(-len / 2, -w / 2, len, w);
  // A ghost pill is only a faint outline. The restore must come before the early return, or the
  // rotation would stay on the painter.
  if (ghost) {
    p.setPen(QPen(QColor(150, 185, 190, 150), 0.9));
    p.setBrush(QColor(20, 40, 45, 90));
    p.drawRoundedRect(body, w / 2, w / 2);
    p.restore();
    return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 60));
  p.drawRoundedRect(body.translated(0.6, 0.9), w / 2, w / 2);
  QPainterPath whole;
  whole.addRoundedRect(body, w / 2, w / 2);
  QPainterPath left;
  // The rectangle covers the left half with extra height, so intersecting it with the capsule
  // gives the red half and subtracting it gives the cream half.
  left.addRect(QRectF(-len / 2, -w, len / 2, 2 * w));
  QLinearGradient red(0, -w / 2, 0, w / 2);
  red.setColorAt(0, QColor(255, 120, 110));
  red.setColorAt(1, QColor(185, 25, 35));
  QLinearGradient cream(0, -w / 2, 0, w / 2);
  cream.setColorAt(0, QColor(255, 255, 250));
  cream.setColorAt(1, QColor(205, 200, 190));
  p.setBrush(cream);
  p.drawPath(whole.subtracted(left));
  p.setBrush(red);
  p.drawPath(whole.intersected(left));
  p.setPen(QPen(QColor(90, 20, 20, 150), 0.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(body, w / 2, w / 2);
  p.setPen(QPen(QColor(255, 255, 255, 170), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-len / 2 + w * 0.5, -w * 0.22), QPointF(len / 2 - w * 0.5, -w * 0.22));
  p.restore();
}

// Builds one kCell-square cell holding count pills. count must be 1 to kMaxPills because it
// indexes kFull at count - 1. An emptied cell keeps the same layout with ghost pills, so its
// former count still shows.
QImage cellTile(int count, bool emptied) {
  return supersampled(kCell, kCell, [&](QPainter& p) {
    const QRectF r(0, 0, kCell, kCell);
    if (emptied) {
      p.fillRect(r, shade(kEmptied, 0.75));
      QLinearGradient g(r.topLeft(), r.bottomRight());
      g.setColorAt(0, shade(kEmptied, 0.7));
      g.setColorAt(1, shade(kEmptied, 1.1));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    } else {
      const QColor base = kFull[static_cast<std::size_t>(count - 1)];
      p.fillRect(r, shade(base, 0.6));
      bevelTile(p, r.adjusted(1, 1, -1, -1), base, 5);
    }
    for (const QPointF& u : pillPlaces(count)) {
      // A single pill is drawn longer (14 rather than 10) because it has the cell to itself.
      drawPill(p, QPointF(u.x() * kCell, u.y() * kCell), count == 1 ? 14 : 10, emptied);
    }
  });
}

// One frame of the rolling ball: a glossy sphere with a band of spots turning round it.
QImage ballDrawing(int frame) {
  return supersampled(kCell, kCell, [&](QPainter& p) {
    const QPointF c(16, 16.5);
    const double r = 13;
    p.setPen(Qt::NoPen);
    QRadialGradient body(c - QPointF(4, 5), r * 1.4);
    body.setColorAt(0, QColor(255, 205, 120));
    body.setColorAt(0.45, QColor(245, 120, 30));
    body.setColorAt(1, QColor(150, 40, 10));
    p.setPen(QPen(QColor(70, 15, 0), 1.2));
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // frame runs from 0 to kFrames - 1, so the turn covers one full revolution over the frames.
    const double turn = frame * 2 * M_PI / kFrames;
    const double tilt = 0.45;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
      // The six spots are 60 degrees apart. z is their depth toward the viewer, and a spot with z
      // of 0.05 or less is treated as behind the ball and skipped. For example, at frame 0, spot 0
      // is at the front (x = 0, z = 1) and spot 3 is hidden.
      const double lon = turn + i * M_PI / 3;
      const double x = std::sin(lon);
      const double z = std::cos(lon);
      const double y = -z * std::sin(tilt) * 0.55;
      if (z <= 0.05) {
        continue;
      }
      const QPointF at(c.x() + x * r * 0.82, c.y() + y * r + r * 0.05);
      const double size = 3.3;
      p.setBrush(i % 2 == 0 ? QColor(255, 248, 225) : QColor(40, 110, 200));
      // The width scales with z, so spots narrow as they turn toward the rim, while the height
      // shrinks only to 0.75.
      p.drawEllipse(at, size * z + 0.4, size * (0.75 + 0.25 * z));
    }
    // The gloss is painted last so that it lies over the spots as well as the body.
    QRadialGradient gloss(c - QPointF(4.5, 6), 6);
    gloss.setColorAt(0, QColor(255, 255, 255, 220));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(c - QPointF(4.5, 6), 6, 4.5);
  });
}

void drawLegend(QPainter& p) {
  const QRectF panel(413, 6, 66, 256);
  glassPanel(p, panel, QColor(20, 70, 78), 9);
  titleText(p, "DEVAZO", letterFont(14), QRectF(panel.left(), 10, panel.width(), 20),
            QColor(255, 236, 170), QColor(245, 160, 50), QColor(70, 30, 0));

  // mini draws a cell at 16 x 16, half its sheet size, for the legend.
  auto mini = [&](const QImage& tile, double x, double y) {
    p.drawImage(QRectF(x, y, 16, 16), tile);
  };
  const double x0 = panel.left() + 9;
  // A roll: the neighbour's two pills carry the ball two cells on.
  double y = 44;
  mini(cellTile(3, false), x0, y);
  mini(cellTile(2, false), x0 + 16, y);
  mini(cellTile(1, false), x0 + 32, y);
  // The ball image is 18 pixels, one pixel larger than the cell on every side, so it overlaps the
  // cell's edge.
  p.drawImage(QRectF(x0 - 1, y - 1, 18, 18), ballDrawing(2));
  arrow(p, QPointF(x0 + 9, y - 5), QPointF(x0 + 41, y - 5), QColor(255, 220, 120), 1.4);
  y += 24;
  arrow(p, QPointF(panel.center().x(), y - 4), QPointF(panel.center().x(), y + 6),
        QColor(220, 240, 240), 1.4);
  y += 10;
  mini(cellTile(3, false), x0, y);
  mini(cellTile(2, true), x0 + 16, y);
  mini(cellTile(1, true), x0 + 32, y);
  p.drawImage(QRectF(x0 + 31, y - 1, 18, 18), ballDrawing(6));

  const QFont small = letterFont(11);
  y += 34;
  mini(cellTile(1, false), x0 + 2, y);
  plainText(p, "+11", small, QRectF(x0 + 20, y, 34, 16), QColor(190, 255, 160));
  y += 22;
  mini(cellTile(1, true), x0 + 2, y);
  plainText(p, "\u221211", small, QRectF(x0 + 20, y, 34, 16), QColor(255, 170, 150));

  // A direction whose neighbour is emptied is closed.
  y += 34;
  p.drawImage(QRectF(x0 + 8, y, 16, 16), cellTile(2, false));
  p.drawImage(QRectF(x0 + 7, y - 1, 18, 18), ballDrawing(0));
  mini(cellTile(2, true), x0 + 24, y);
  p.setPen(QPen(QColor(255, 90, 80), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x0 + 27, y + 3), QPointF(x0 + 37, y + 13));
  p.drawLine(QPointF(x0 + 37, y + 3), QPointF(x0 + 27, y + 13));

  // Arrow keys or a click move it.
  y += 32;
  const QPointF k(panel.center().x(), y + 14);
  p.setPen(QPen(QColor(230, 245, 245, 200), 1));
  p.setBrush(QColor(255, 255, 255, 35));
  // Four small key caps sit 11 pixels up, left, right and down from k, and the arrows drawn next
  // point outward from each cap.
  for (const QPointF& d : {QPointF(0, -11), QPointF(-11, 0), QPointF(11, 0), QPointF(0, 11)}) {
    p.drawRoundedRect(QRectF(k + d - QPointF(5, 5), QSizeF(10, 10)), 2, 2);
  }
  arrow(p, k + QPointF(0, -8), k + QPointF(0, -14), QColor(230, 245, 245), 1);
  arrow(p, k + QPointF(-8, 0), k + QPointF(-14, 0), QColor(230, 245, 245), 1);
  arrow(p, k + QPointF(8, 0), k + QPointF(14, 0), QColor(230, 245, 245), 1);
  arrow(p, k + QPointF(0, 8), k + QPointF(0, 14), QColor(230, 245, 245), 1);
}

void drawBackground(QPainter& p) {
  const QRectF all(0, 0, 500, 333);
  verticalGradient(p, all, QColor(24, 78, 86), QColor(10, 36, 46));
  // Soft light under the field, which is centred the same way at every size.
  softLight(p, all, QPointF(kFieldCentre, 166), 230, QColor(120, 200, 190, 60));
  // A quiet lattice of small diamonds, like a tiled floor under the field.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 14));
  // Rows are 16 pixels apart and every other row is shifted by 16 with a step of 32, giving a
  // diamond lattice. The loops run past 333 and 500 so that the diamonds cut by the edges are
  // still drawn.
  for (int y = 0; y < 333 + 16; y += 16) {
    for (int x = (y / 16) % 2 * 16; x < 500 + 32; x += 32) {
      QPolygonF d;
      d << QPointF(x, y - 3) << QPointF(x + 3, y) << QPointF(x, y + 3) << QPointF(x - 3, y);
      p.drawPolygon(d);
    }
  }
  vignette(p, all, 120);
}

}  // namespace

// Splits a drawing into a colour picture on black and a mask that is black where the drawing
// covers a pixel and white elsewhere. The scanlines are read as QRgb, so the drawing must be a
// 32-bit format; devazoSheet converts to premultiplied ARGB before calling.
MaskedSprite maskedSprite(const QImage& drawing) {
  MaskedSprite s{QImage(drawing.size(), QImage::Format_RGB32),
                 QImage(drawing.size(), QImage::Format_RGB32)};
  for (int y = 0; y < drawing.height(); ++y) {
    const auto* src = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
    auto* pic = reinterpret_cast<QRgb*>(s.picture.scanLine(y));
    auto* mask = reinterpret_cast<QRgb*>(s.mask.scanLine(y));
    for (int x = 0; x < drawing.width(); ++x) {
      // Any nonzero alpha counts as inside, so pixels on a soft edge are fully solid in the mask.
      const bool inside = qAlpha(src[x]) > 0;
      // Premultiplied colour is the drawing laid over black.
      pic[x] = inside ? qRgb(qRed(src[x]), qGreen(src[x]), qBlue(src[x])) : qRgb(0, 0, 0);
      mask[x] = inside ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
  }
  return s;
}

QImage devazoSheet() {
  QImage sheet = blankImage(kSheetWidth, kSheetHeight, QColor(10, 36, 46));
  QPainter p(&sheet);
  // The background gets seed 101 and the legend painted over it. The cell tiles and ball frames
  // are drawn after it, in the rows set by the sheet layout.
  p.drawImage(0, 0, sheetBackground(drawBackground, 101, drawLegend));
  for (int k = 1; k <= kMaxPills; ++k) {
    // For each pill count k, the emptied tile goes to slot -k and the full tile to slot +k in the
    // same row.
    p.drawImage(TileX(-k), kTileRowY, cellTile(k, true));
    p.drawImage(TileX(k), kTileRowY, cellTile(k, false));
  }
  for (int g = 0; g < kFrames; ++g) {
    const MaskedSprite s =
        maskedSprite(ballDrawing(g).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // Ball frame g takes column g, with its picture in one row and its mask in another at the same
    // x.
    p.drawImage(kCell * g, kPictureRowY, s.picture);
    p.drawImage(kCell * g, kMaskRowY, s.mask);
  }
  return sheet;
}

}  // namespace qdro::art
