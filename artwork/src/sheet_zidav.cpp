// ZIDAV: light plates that mix like coloured light: red, yellow, green, cyan, blue and
// magenta round the wheel, white where opposites meet. Pips number the wheel for players
// who do not tell the colours apart.
#include "canvas.h"
#include "games/zidav_sheet.h"
#include "plates.h"
#include "sheets.h"
#include "symbols.h"

#include <QRadialGradient>
#include <array>

namespace qdro::art {

namespace {

using namespace zidav_sheet;

// Fills the tray and is also painted under each plate sprite on the sheet, so pixels the plate
// tile leaves uncovered show the tray colour.
const QColor kTray(46, 58, 72);
// Holds the largest board with a margin of 8; every smaller one centres in it.
constexpr int kTrayMargin = 8;
// The rectangle is the board square of kMaxSize cells, kCell*kMaxSize wide, grown by 8 pixels on
// every side from the board origin that OriginX and OriginY give for that size.
const QRectF kTrayRect(OriginX(kMaxSize) - kTrayMargin, OriginY(kMaxSize) - kTrayMargin,
                       kCell* kMaxSize + 2 * kTrayMargin, kCell* kMaxSize + 2 * kTrayMargin);

// Entry i - 1 holds plate i. Plates 1 to 6 go round the wheel in drawWheel's order, and plate 7 is
// the white one that plateTile marks with a star.
const std::array<QColor, 7> kPlates{{
    QColor(230, 50, 50),
    QColor(245, 210, 40),
    QColor(60, 185, 70),
    QColor(40, 200, 215),
    QColor(50, 90, 225),
    QColor(210, 60, 200),
    QColor(240, 240, 235),
}};

// Returns positions in the unit square laid out like die faces. Any k outside 1 to 5 gets the
// six-pip layout.
std::vector<QPointF> pipPlaces(int k) {
  const QPointF c(0.5, 0.5), tl(0.3, 0.3), tr(0.7, 0.3), bl(0.3, 0.7), br(0.7, 0.7);
  const QPointF ml(0.3, 0.5), mr(0.7, 0.5);
  switch (k) {
    case 1: return {c};
    case 2: return {tl, br};
    case 3: return {tl, c, br};
    case 4: return {tl, tr, bl, br};
    case 5: return {tl, tr, c, bl, br};
    default: return {tl, tr, ml, mr, bl, br};
  }
}

void drawBackground(QPainter& p) {
  const QRectF all(0, 0, 500, 333);
  verticalGradient(p, all, QColor(62, 76, 92), QColor(28, 34, 46));
  // Soft coloured lights, as if the plates glowed onto the table.
  const std::array<QPointF, 3> spots{{QPointF(40, 300), QPointF(460, 40), QPointF(470, 320)}};
  for (std::size_t i = 0; i < spots.size(); ++i) {
    // i * 2 picks entries 0, 2 and 4, the red, green and blue plates, one for each corner light,
    // at alpha 40.
    QColor c = kPlates[i * 2];
    c.setAlpha(40);
    softLight(p, all, spots[i], 160, c);
  }
  p.setPen(Qt::NoPen);
  // The shadow is the tray shape moved 2 right and 3 down. It is drawn first, so the tray then
  // covers all of it but the lower and right edges.
  p.setBrush(QColor(0, 0, 0, 90));
  p.drawRoundedRect(kTrayRect.translated(2, 3), 12, 12);
  p.setPen(QPen(QColor(255, 255, 255, 50), 1));
  p.setBrush(kTray);
  p.drawRoundedRect(kTrayRect, 12, 12);
  vignette(p, all, 100);
}

void miniPlate(QPainter& p, int i, QPointF at, double size) {
  // Centres a plate `size` pixels wide on `at`, drawn from a tile rendered at twice that size.
  p.drawImage(QRectF(at.x() - size / 2, at.y() - size / 2, size, size),
              plateTile(i, static_cast<int>(size * 2)));
}

// The colour wheel: neighbours refuse, two apart make the one between, opposites make
// white, and white with a colour gives its opposite.
void drawWheel(QPainter& p) {
  const QPointF c(421, 140);
  const double r = 44;
  p.setPen(QPen(QColor(255, 255, 255, 45), 6, Qt::SolidLine, Qt::RoundCap));
  // Each of the three spokes joins two opposite positions through the centre, at -90°, -30° and
  // 30° and their opposites, so plate i is linked with plate i + 3.
  for (int i = 0; i < 3; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 3;
    p.drawLine(c + QPointF(std::cos(a) * r, std::sin(a) * r),
               c - QPointF(std::cos(a) * r, std::sin(a) * r));
  }
  p.setPen(QPen(QColor(255, 255, 255, 70), 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  for (int i = 0; i < 6; ++i) {
    // Plate i + 1 sits at -90° + 60°·i. Since screen y points down, red is at the top and the rest
    // follow clockwise.
    const double a = -M_PI / 2 + i * M_PI / 3;
    miniPlate(p, i + 1, c + QPointF(std::cos(a) * r, std::sin(a) * r), 26);
  }
  miniPlate(p, 7, c, 26);
}

void drawRuleRow(QPainter& p, double y, int a, int b, int result) {
  const double x = 380;
  const QColor ink(235, 240, 245);
  miniPlate(p, a, QPointF(x + 8, y), 15);
  plainText(p, "+", letterFont(12), QRectF(x + 16, y - 7, 12, 14), ink);
  miniPlate(p, b, QPointF(x + 36, y), 15);
  arrow(p, QPointF(x + 47, y), QPointF(x + 62, y), ink, 1.3);
  // A positive result shows that plate, zero a four-pointed sparkle for plates that vanish, and a
  // negative one a red cross for a refused move.
  if (result > 0) {
    miniPlate(p, result, QPointF(x + 74, y), 15);
  } else if (result == 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 210));
    p.drawPath(starPath(QPointF(x + 74, y), 7.5, 0.35, 4));
  } else {
    p.setPen(QPen(QColor(255, 90, 80), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + 69, y - 5), QPointF(x + 79, y + 5));
    p.drawLine(QPointF(x + 79, y - 5), QPointF(x + 69, y + 5));
  }
}

void drawLegend(QPainter& p) {
  const QRectF panel(373, 213, 114, 73);
  glassPanel(p, panel, QColor(60, 75, 95), 9);
  // The rows show, in turn: equal plates vanish, red and green make yellow, red and cyan make
  // white, and red with its neighbour yellow is refused.
  drawRuleRow(p, 222, 1, 1, 0);
  drawRuleRow(p, 240, 1, 3, 2);
  drawRuleRow(p, 258, 1, 4, 7);
  drawRuleRow(p, 276, 1, 2, -1);
}

}  // namespace

QColor plateColour(int i) { return kPlates[static_cast<std::size_t>(i - 1)]; }

QImage plateTile(int i, int size) {
  const QColor c = plateColour(i);
  // Drawing coordinates are in cell units, scaled so that a cell kCell wide becomes `size` pixels.
  const double k = size / static_cast<double>(kCell);
  return supersampled(size, size, [&](QPainter& p) {
    p.scale(k, k);
    bevelTile(p, QRectF(1.5, 1.5, 32, 32), c, 7);
    // Yellow and cyan, the light plates, get dark pips.
    const QColor pip = i == 2 || i == 7 || i == 4 ? QColor(60, 50, 40) : QColor(255, 255, 255);
    if (i == 7) {
      embossShape(p, starPath(QPointF(17.5, 18), 9.5, 0.45), QColor(255, 190, 40));
      return;
    }
    for (const QPointF& u : pipPlaces(i)) {
      // Unit positions map into the 32-unit square that starts at 1.5. For example, the top-left
      // pip (0.3, 0.3) lands at (11.1, 11.1).
      const QPointF at(1.5 + u.x() * 32, 1.5 + u.y() * 32);
      QPainterPath dot;
      dot.addEllipse(at, 3.1, 3.1);
      embossShape(p, dot, pip);
    }
  });
}

QImage zidavSheet() {
  const QImage bg = sheetBackground(drawBackground, 401, [](QPainter& p) {
    titleText(p, "ZIDAV", letterFont(28), QRectF(345, 16, 150, 40), QColor(255, 255, 255),
              QColor(170, 200, 230), QColor(20, 30, 50));
    drawWheel(p);
    drawLegend(p);
  });
  QImage sheet = blankImage(kSheetWidth, kSheetHeight, QColor(28, 34, 46));
  QPainter p(&sheet);
  p.drawImage(0, 0, bg);
  // Plate i goes in column kPlateX at y = kCell·(i - 1), one cell per row, each on a tray-coloured
  // square.
  for (int i = 1; i <= kColours; ++i) {
    p.fillRect(kPlateX, kCell * (i - 1), kCell, kCell, kTray);
    p.drawImage(kPlateX, kCell * (i - 1), plateTile(i, kCell));
  }
  return sheet;
}

}  // namespace qdro::art
