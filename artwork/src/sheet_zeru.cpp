// ZERU: a well of gem-like bricks under a night sky.
#include "bricks.h"
#include "canvas.h"
#include "games/rizaz_sheet.h"
#include "sheets.h"
#include "symbols.h"

#include <QRadialGradient>
#include <array>
#include <cmath>

namespace qdro::art {

namespace {

using namespace rizaz_sheet;

const QRect kWell(kWellLeft, kWellTop, kCell* kMaxColumns, kCell* kRows);
const QPoint kEmptyWellShift(kEmptyWellDx, kEmptyWellDy);

struct BrickLook {
  QColor colour;
  Shape shape;
};

// Each colour has a lightness of its own, at least about 5 L* apart from every
// other, also as people with red-green or blue-yellow colour blindness see it:
// the bricks stay apart by lightness alone, and the symbols tell them apart
// besides.
const std::array<BrickLook, 9> kBricks{{
    {QColor(191, 24, 29), Shape::Heart},
    {QColor(226, 165, 34), Shape::Circle},
    {QColor(255, 255, 110), Shape::Star},
    {QColor(142, 242, 110), Shape::Triangle},
    {QColor(14, 91, 102), Shape::Hexagon},
    {QColor(102, 117, 228), Shape::Diamond},
    {QColor(56, 24, 138), Shape::Crescent},
    {QColor(231, 118, 208), Shape::Plus},
    {QColor(192, 195, 206), Shape::Square},
}};

QColor mixed(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

double relativeLuminance(QColor c) {
  const auto linear = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// A symbol face near white on a dark brick and near black on a light one,
// tinted with the brick's colour: well above 3:1 against it, gloss included.
// Above a luminance of 0.18 black stands out more than white does.
QColor symbolFace(QColor brick) {
  return relativeLuminance(brick) > 0.18 ? mixed(brick, QColor(20, 10, 0), 0.82)
                                         : mixed(brick, Qt::white, 0.94);
}

// The colour count on a gold tile, in the tile's own colours only: the board's
// colours are dealt at random, so coloured dots would name colours it does not
// have. The tile also flashes over removed bricks.
QImage colourTile(int k) {
  return supersampled(kCell, kCell, [&](QPainter& p) {
    const QRectF r(0, 0, kCell, kCell);
    p.fillRect(r, QColor(70, 60, 30));
    bevelTile(p, r.adjusted(1, 1, -1, -1), QColor(255, 226, 140), 6);
    const QPointF c(16, 16);
    for (int i = 0; i < k; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / k;
      const QPointF at(c.x() + 11 * std::cos(a), c.y() + 11 * std::sin(a));
      p.setPen(QPen(QColor(255, 246, 210), 0.8));
      p.setBrush(QColor(120, 70, 10));
      p.drawEllipse(at, 2.6, 2.6);
    }
    plainText(p, QString::number(k), letterFont(15), QRectF(9, 9, 14, 14), QColor(90, 45, 0));
  });
}

void drawNightSky(QPainter& p) {
  const QRectF all(0, 0, 500, 333);
  verticalGradient(p, all, QColor(30, 42, 92), QColor(14, 18, 44));
  Rng rng(21);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 90; ++i) {
    const QPointF at(rng.range(0, 500), rng.range(0, 333));
    const double r = rng.range(0.3, 1.1);
    p.setBrush(QColor(255, 255, 230, static_cast<int>(rng.range(40, 170))));
    p.drawEllipse(at, r, r);
  }
  softLight(p, all, QPointF(218, 170), 260, QColor(90, 110, 200, 70));
}

// The empty well: a dark glassy recess with faint slots on the 32-pixel grid, which lines
// up with the cells of every well width. It fades towards the sides, so that round a
// narrow well it melts into the sky instead of looking like more well.
void drawWell(QPainter& p) {
  const QRectF w = QRectF(kWell).adjusted(-6, -6, 6, 6);
  QLinearGradient across(w.left(), 0, w.right(), 0);
  const QColor deep(8, 10, 30);
  for (double at : {0.0, 0.18, 0.5, 0.82, 1.0}) {
    QColor c = deep;
    c.setAlphaF(static_cast<float>(0.85 - 0.5 * std::abs(at - 0.5) * 2 * std::abs(at - 0.5) * 2));
    across.setColorAt(at, c);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(across);
  p.drawRoundedRect(w, 10, 10);
  for (int x = kWell.left(); x < kWell.right(); x += kCell) {
    const double off = std::abs(x + kCell / 2.0 - 218) / 210.0;
    const double fade = 1.0 - 0.7 * off * off;
    for (int y = kWell.top(); y < kWell.bottom(); y += kCell) {
      const QRectF slot(x + 3, y + 3, kCell - 6, kCell - 6);
      p.setBrush(QColor(255, 255, 255, static_cast<int>(7 * fade)));
      p.drawRoundedRect(slot, 5, 5);
      p.setBrush(QColor(0, 0, 0, static_cast<int>(34 * fade)));
      p.drawRoundedRect(slot.adjusted(1, 1, 0, 0), 5, 5);
    }
  }
}

void drawIndicatorSocket(QPainter& p) {
  const QRectF s(446, 11, 42, 42);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.setBrush(QColor(0, 0, 0, 110));
  p.drawRoundedRect(s, 8, 8);
}

void miniBrick(QPainter& p, int s, double x, double y) {
  p.drawImage(QRectF(x, y, 14, 14), brickTile(s, 32));
}

void drawLegend(QPainter& p) {
  const QRectF panel(424, 60, 64, 232);
  glassPanel(p, panel, QColor(40, 52, 110), 9);
  titleText(p, "ZERU", letterFont(17), QRectF(panel.left(), 64, panel.width(), 22),
            QColor(255, 255, 255), QColor(160, 200, 255), QColor(20, 30, 80));
  const double x0 = panel.left() + 8;
  const QFont small = letterFont(11);
  // A group of two or more equal bricks is clicked away...
  double y = 96;
  miniBrick(p, 3, x0, y);
  miniBrick(p, 3, x0 + 14, y);
  miniBrick(p, 3, x0 + 14, y + 14);
  miniBrick(p, 6, x0, y + 14);
  miniBrick(p, 6, x0 + 28, y);
  miniBrick(p, 1, x0 + 28, y + 14);
  QPolygonF pointer;  // the mouse pointer clicking the group
  pointer << QPointF(0, 0) << QPointF(0, 10) << QPointF(2.6, 7.6) << QPointF(4.4, 11.4)
          << QPointF(6, 10.6) << QPointF(4.3, 7) << QPointF(7.6, 7);
  p.setPen(QPen(Qt::black, 0.9));
  p.setBrush(Qt::white);
  p.drawPolygon(pointer.translated(x0 + 19, y + 17));
  // ...the bricks above fall and empty columns close up.
  y += 36;
  arrow(p, QPointF(x0 + 7, y), QPointF(x0 + 7, y + 14), QColor(200, 220, 255), 1.3);
  arrow(p, QPointF(x0 + 46, y + 7), QPointF(x0 + 26, y + 7), QColor(200, 220, 255), 1.3);
  // Bigger groups score much more.
  y += 26;
  miniBrick(p, 5, x0, y);
  miniBrick(p, 5, x0 + 14, y);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 220, 90));
  p.drawPath(starPath(QPointF(x0 + 40, y + 7), 6, 0.45));
  y += 20;
  for (int i = 0; i < 3; ++i) {
    miniBrick(p, 2, x0 + 14.0 * i, y);
    miniBrick(p, 2, x0 + 14.0 * i, y + 14);
  }
  y += 30;
  for (int i = 0; i < 3; ++i) {
    p.drawPath(starPath(QPointF(x0 + 10 + 14.0 * i, y + 6), 6, 0.45));
  }
  // Lone bricks left at the end cost points.
  y += 22;
  miniBrick(p, 7, x0 + 2, y);
  plainText(p, "\u22127", small, QRectF(x0 + 18, y, 30, 14), QColor(255, 170, 150));
}

}  // namespace

QColor brickColour(int s) { return kBricks[static_cast<std::size_t>(s - 1)].colour; }

QImage brickTile(int s, int size) {
  const BrickLook& b = kBricks[static_cast<std::size_t>(s - 1)];
  const double k = size / 32.0;
  return supersampled(size, size, [&](QPainter& p) {
    p.scale(k, k);
    // A softer gloss, so the symbol's top stands out from it as well.
    bevelTile(p, QRectF(1, 1, 30, 30), b.colour, 6, 0.6);
    const QPainterPath sym = shapePath(b.shape, QRectF(9, 9, 14, 14));
    embossShape(p, sym, symbolFace(b.colour));
    p.setPen(QPen(shade(b.colour, 0.5), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sym);
  });
}

QImage zeruSheet() {
  const QImage bg = sheetBackground(
      [](QPainter& p) {
        drawNightSky(p);
        drawWell(p);
        drawIndicatorSocket(p);
        vignette(p, QRectF(0, 0, 500, 333), 90);
      },
      202, drawLegend);

  QImage sheet = blankImage(kSheetWidth, kSheetHeight, QColor(8, 10, 28));
  QPainter p(&sheet);
  p.drawImage(0, 0, bg);
  p.drawImage(kWell.topLeft() + kEmptyWellShift, bg.copy(kWell));
  for (int s = 1; s <= 9; ++s) {
    p.fillRect(kSpriteX + kCell * (s - 1), kTileRowY, kCell, kCell, QColor(12, 15, 38));
    p.drawImage(kSpriteX + kCell * (s - 1), kTileRowY, brickTile(s, kCell));
  }
  for (int k = 2; k <= 5; ++k) {
    p.drawImage(kColourTileX + kCell * (k - 2), kTileRowY, colourTile(k));
  }
  return sheet;
}

}  // namespace qdro::art
