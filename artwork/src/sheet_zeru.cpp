// ZERU: a well of gem-like bricks under a night sky.
#include "bricks.h"
#include "games/rizaz_sheet.h"
#include "canvas.h"
#include "sheets.h"
#include "symbols.h"

#include <QRadialGradient>
#include <array>
#include <cmath>

namespace qdro::art {

namespace {

using namespace rizaz_sheet;

const QRect kWell(kWellLeft, kWellTop, kCell * kMaxColumns, kCell * kRows);
const QPoint kEmptyWellShift(kEmptyWellDx, kEmptyWellDy);

struct BrickLook {
  QColor colour;
  Shape shape;
};

const std::array<BrickLook, 9> kBricks{{
    {QColor(222, 52, 60), Shape::Heart},
    {QColor(245, 140, 30), Shape::Circle},
    {QColor(240, 205, 40), Shape::Star},
    {QColor(70, 180, 70), Shape::Triangle},
    {QColor(30, 175, 170), Shape::Hexagon},
    {QColor(50, 105, 225), Shape::Diamond},
    {QColor(140, 75, 200), Shape::Crescent},
    {QColor(235, 100, 175), Shape::Plus},
    {QColor(175, 180, 190), Shape::Square},
}};

QImage colourTile(int k) {
  return supersampled(kCell, kCell, [&](QPainter& p) {
    const QRectF r(0, 0, kCell, kCell);
    p.fillRect(r, QColor(70, 60, 30));
    bevelTile(p, r.adjusted(1, 1, -1, -1), QColor(255, 226, 140), 6);
    const QPointF c(16, 16);
    for (int i = 0; i < k; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / k;
      const QPointF at(c.x() + 11 * std::cos(a), c.y() + 11 * std::sin(a));
      p.setPen(QPen(QColor(60, 40, 10, 170), 0.7));
      p.setBrush(kBricks[static_cast<std::size_t>(i)].colour);
      p.drawEllipse(at, 3, 3);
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
    bevelTile(p, QRectF(1, 1, 30, 30), b.colour, 6);
    const QPainterPath sym = shapePath(b.shape, QRectF(9, 9, 14, 14));
    const bool light = qGray(b.colour.rgb()) > 150;  // yellow and grey take a dark symbol
    embossShape(p, sym, light ? shade(b.colour, 0.62) : shade(b.colour, 1.6));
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
