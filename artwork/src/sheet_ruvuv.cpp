// RUVUV: six emblems in three counterpart pairs on a felt board in a brass frame.
#include "canvas.h"
#include "emblems.h"
#include "games/ruvuv_sheet.h"
#include "sheets.h"
#include "symbols.h"

#include <QRadialGradient>

namespace qdro::art {

namespace {

using namespace ruvuv_sheet;

// The board's base colour; boardPicture lights it from 1.25 down to 0.75 of this shade.
const QColor kFelt(24, 96, 84);

// Gives the spot a palette button occupies on the backdrop, from which ruvuvSheet cuts the piece
// of background that goes under that button.
QRect buttonOnBoard(int kind) { return QRect(ButtonX(kind), ButtonY(kind), kButton, kButton); }

void drawBackground(QPainter& p) {
  const QRectF all(0, 0, 500, 333);
  verticalGradient(p, all, QColor(88, 52, 112), QColor(38, 20, 56));
  softLight(p, all, QPointF(172, 150), 240, QColor(255, 200, 255, 50));
  // Faint emblems drifting in the corners, hinting at the theme.
  Rng rng(31);
  for (int i = 0; i < 14; ++i) {
    const QPointF at(rng.range(0, 500), rng.range(0, 333));
    // Positions inside this 315-pixel square are skipped, which leaves the square free of emblems.
    if (QRectF(15, 10, 315, 315).contains(at)) {
      continue;
    }
    p.setOpacity(0.10);
    const double s = rng.range(18, 34);
    // The kind runs 1 + i % 6, cycling through all six emblems.
    drawEmblem(p, static_cast<Emblem>(1 + i % 6), QRectF(at.x() - s / 2, at.y() - s / 2, s, s));
  }
  // Opacity goes back to 1 here; otherwise the tray and the vignette would also be drawn at 10 %.
  p.setOpacity(1);
  // The tray under the palette.
  p.setPen(QPen(QColor(255, 255, 255, 50), 1));
  p.setBrush(QColor(0, 0, 0, 70));
  // The half-pixel coordinates put the 1-pixel border on whole pixel rows.
  p.drawRoundedRect(QRectF(354.5, 13.5, 112, 172), 10, 10);
  vignette(p, all, 110);
}

// The chosen kind must stand out at a glance: it sits lit up in a gold ring at
// full size, while the others rest dimmed and smaller on plain pads.
QImage paletteButton(int kind, bool selected, const QImage& under) {
  // The button starts as a copy of the backdrop beneath it, so the translucent glow and pad blend
  // with the real background.
  QImage img = under.copy();
  QPainter p(&img);
  p.drawImage(0, 0, supersampled(kButton, kButton, [&](QPainter& q) {
                if (selected) {
                  q.setPen(Qt::NoPen);
                  QRadialGradient glow(QPointF(24, 24), 25);
                  glow.setColorAt(0, QColor(255, 250, 215, 255));
                  glow.setColorAt(0.75, QColor(255, 220, 110, 235));
                  glow.setColorAt(1, QColor(255, 190, 60, 0));
                  q.setBrush(glow);
                  q.drawRoundedRect(QRectF(0, 0, 48, 48), 13, 13);
                  q.setPen(QPen(QColor(255, 205, 60), 3));
                  q.setBrush(QColor(255, 246, 214));
                  q.drawRoundedRect(QRectF(3.5, 3.5, 41, 41), 9, 9);
                  // The object tiles are made at twice the size they are drawn (72 for 36, 52 for
                  // 26), so they are shrunk rather than enlarged.
                  q.drawImage(QRectF(6, 6, 36, 36), objectTile(kind, 72));
                } else {
                  bevelTile(q, QRectF(4, 4, 40, 40), QColor(92, 74, 110), 9);
                  q.setOpacity(0.55);
                  q.drawImage(QRectF(11, 11, 26, 26), objectTile(kind, 52));
                }
              }));
  return img;
}

// The dormant overlay: fine diagonal lines that dim whatever lies beneath while its
// emblem still shows through.
QImage dormantOverlay() {
  QImage img(kObject, kObject, QImage::Format_RGB32);
  for (int y = 0; y < kObject; ++y) {
    for (int x = 0; x < kObject; ++x) {
      // About a third of the pixels, those on every third diagonal, are black and the rest are
      // white.
      const bool line = (x + y) % 3 == 0;
      img.setPixel(x, y, line ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  }
  return img;
}

QImage boardPicture() {
  QImage img = blankImage(kBoardPicture, kBoardPicture, kFelt);
  {
    QPainter p(&img);
    smooth(p);
    // The light's centre sits a little above the middle, at 0.45 of the height, and its reach of
    // 0.7 of the side takes it past the corners.
    QRadialGradient light(QPointF(kBoardPicture / 2.0, kBoardPicture * 0.45), kBoardPicture * 0.7);
    light.setColorAt(0, shade(kFelt, 1.25));
    light.setColorAt(1, shade(kFelt, 0.75));
    p.fillRect(img.rect(), light);
  }
  // The grain is added after the painter's block has closed.
  addGrain(img, img.rect(), 6, 303);
  return img;
}

// A brass frame around a board of n cells, five pixels wide.
QImage frameFor(int n) {
  const int side = FrameLength(n);
  return supersampled(side, side, [&](QPainter& p) {
    QLinearGradient g(0, 0, side, side);
    g.setColorAt(0, QColor(255, 232, 160));
    g.setColorAt(0.5, QColor(200, 150, 60));
    g.setColorAt(1, QColor(120, 80, 20));
    QPainterPath outer;
    outer.addRoundedRect(QRectF(0, 0, side, side), 4, 4);
    QPainterPath inner;
    // Subtracting the inner square from the outer rounded square leaves a 5-pixel ring. A dark
    // line along its inner edge and a pale line along its outer edge give the bevel.
    inner.addRect(QRectF(5, 5, side - 10, side - 10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(outer.subtracted(inner));
    p.setPen(QPen(QColor(90, 55, 10), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, side - 9, side - 9));
    p.setPen(QPen(QColor(255, 250, 220, 140), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), 4, 4);
  });
}

// For each board size from kMinSize to kMaxSize, lays the frame over the piece of background it
// will stand on and keeps only its four strips. The copy offsets assume that side equals len + 2 *
// kFrame.
void drawFrameStrips(QPainter& p, const QImage& bg) {
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    const QImage f = frameFor(n);
    const int len = kPitch * n;
    const int side = FrameLength(n);
    // The frame's corners blend with the background it stands on.
    QImage onBg = bg.copy(BoardLeft(n) - kFrame, BoardTop(n) - kFrame, side, side);
    QPainter q(&onBg);
    q.drawImage(0, 0, f);
    // The painter is ended before the strips are copied out of onBg.
    q.end();
    p.drawImage(kFrameX, FrameTopY(n), onBg.copy(0, 0, side, kFrame));
    p.drawImage(FrameLeftX(n), kBoardPictureY, onBg.copy(0, kFrame, kFrame, len));
    // The right strip starts after the left border and the board, at len + kFrame.
    p.drawImage(FrameRightX(n), kBoardPictureY, onBg.copy(len + kFrame, kFrame, kFrame, len));
    p.drawImage(kFrameX, FrameBottomY(n), onBg.copy(0, len + kFrame, side, kFrame));
  }
}

void drawLegend(QPainter& p) {
  const QRectF panel(359, 181, 126, 106);
  glassPanel(p, panel, QColor(70, 40, 95), 9);
  const double x0 = panel.left() + 6;
  double y = panel.top() + 7;
  // The three counterpart pairs.
  for (int pair = 0; pair < 3; ++pair) {
    // Pairs run (1, 2), (3, 4) and (5, 6), one row of 24 pixels each.
    const int a = 2 * pair + 1;
    p.drawImage(QRectF(x0, y + 1, 16, 16), objectTile(a, 32));
    p.drawImage(QRectF(x0 + 31, y + 1, 16, 16), objectTile(a + 1, 32));
    // A double arrow: each of the pair dissolves the other.
    arrow(p, QPointF(x0 + 23.5, y + 9), QPointF(x0 + 29.5, y + 9), QColor(255, 240, 200), 0.9);
    arrow(p, QPointF(x0 + 23.5, y + 9), QPointF(x0 + 17.5, y + 9), QColor(255, 240, 200), 0.9);
    y += 24;
  }
  p.setPen(QPen(QColor(255, 255, 255, 60), 1));
  p.drawLine(QPointF(x0 + 51, panel.top() + 8), QPointF(x0 + 51, panel.bottom() - 8));
  // Applying the counterpart dissolves an object; any other kind puts it to sleep.
  const double x1 = x0 + 57;
  y = panel.top() + 9;
  p.drawImage(QRectF(x1, y, 18, 18), objectTile(1, 36));
  p.drawImage(QRectF(x1 + 11, y + 9, 11, 11), objectTile(2, 22));
  arrow(p, QPointF(x1 + 25, y + 9), QPointF(x1 + 35, y + 9), QColor(255, 240, 200), 1.2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 200));
  p.drawPath(starPath(QPointF(x1 + 46, y + 9), 8, 0.35, 4));
  y += 30;
  p.drawImage(QRectF(x1, y, 18, 18), objectTile(1, 36));
  p.drawImage(QRectF(x1 + 11, y + 9, 11, 11), objectTile(5, 22));
  arrow(p, QPointF(x1 + 25, y + 9), QPointF(x1 + 35, y + 9), QColor(255, 240, 200), 1.2);
  // Every other pixel, in a checker pattern, is made black while keeping its alpha, so the
  // sleeping object looks dimmed but keeps its outline. Black with any alpha is a valid
  // premultiplied pixel.
  QImage sleepy = objectTile(5, 36).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int yy = 0; yy < sleepy.height(); ++yy) {
    for (int xx = 0; xx < sleepy.width(); ++xx) {
      if ((xx + yy) % 2 == 0) {
        sleepy.setPixel(xx, yy, qRgba(0, 0, 0, qAlpha(sleepy.pixel(xx, yy))));
      }
    }
  }
  p.drawImage(QRectF(x1 + 38, y, 18, 18), sleepy);
  // Never next to an equal object.
  y += 30;
  p.drawImage(QRectF(x1, y, 18, 18), objectTile(3, 36));
  p.drawImage(QRectF(x1 + 19, y, 18, 18), objectTile(4, 36));
  // The small third tile overlaps the second one at the point of application.
  p.drawImage(QRectF(x1 + 25, y + 9, 11, 11), objectTile(3, 22));
  p.setPen(QPen(QColor(255, 90, 80), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x1 + 42, y + 4), QPointF(x1 + 52, y + 14));
  p.drawLine(QPointF(x1 + 52, y + 4), QPointF(x1 + 42, y + 14));
}

}  // namespace

// Draws in a 40-unit design space scaled to the requested size; for example, size 72 gives a scale
// of 1.8. kind is cast straight to Emblem, so the kind numbers must equal the Emblem values.
QImage objectTile(int kind, int size) {
  const Emblem e = static_cast<Emblem>(kind);
  const double k = size / 40.0;
  return supersampled(size, size, [&](QPainter& p) {
    p.scale(k, k);
    bevelTile(p, QRectF(1, 1, 38, 38), emblemColour(e), 8);
    drawEmblem(p, e, QRectF(6, 6, 28, 28));
  });
}

QImage ruvuvSheet() {
  // The backdrop is built once with seed 301 and is reused both for the pieces under the buttons
  // and for the frame strips, so both match the sheet's own background.
  const QImage bg = sheetBackground(drawBackground, 301, [](QPainter& p) {
    drawLegend(p);
    titleText(p, "RUVUV", letterFont(26), QRectF(330, 293, 170, 36), QColor(255, 236, 180),
              QColor(230, 160, 70), QColor(60, 20, 40));
  });

  QImage sheet = blankImage(kSheetWidth, kSheetHeight, QColor(38, 20, 56));
  QPainter p(&sheet);
  p.drawImage(0, 0, bg);
  // Each kind gets an unselected and a selected button, plus an object picture and its mask in two
  // columns at the same height.
  for (int kind = 1; kind <= kKinds; ++kind) {
    const QImage under = bg.copy(buttonOnBoard(kind));
    p.drawImage(ButtonSheetX(kind), ButtonSheetY(kind, false), paletteButton(kind, false, under));
    p.drawImage(ButtonSheetX(kind), ButtonSheetY(kind, true), paletteButton(kind, true, under));
    const MaskedSprite sprite = maskedSprite(objectTile(kind, kObject));
    p.drawImage(kImageX, ObjectY(kind), sprite.picture);
    p.drawImage(kMaskX, ObjectY(kind), sprite.mask);
  }
  // The dormant overlay goes in the mask column, below the objects' masks.
  p.drawImage(kMaskX, kDormantY, dormantOverlay());
  p.drawImage(kBoardPictureX, kBoardPictureY, boardPicture());
  drawFrameStrips(p, bg);
  return sheet;
}

}  // namespace qdro::art
