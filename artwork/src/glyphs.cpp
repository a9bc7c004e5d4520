/*
 * Draws the small toolbar and dialog-button pictures as vector art, each through supersampled,
 * which paints at four times the size and scales down smoothly. Coordinates inside each lambda are
 * in final pixels, so a half-unit offset puts a 1-unit pen on whole pixels. Some pictures reuse
 * brick, object and plate tiles, requested at four times their drawn size so one tile pixel meets
 * one canvas pixel. toolbarGlyphs pairs each picture with its file name, and some get a greyed
 * twin to their right. Lettering uses the face registered by loadLetterFonts.
 */
#include "glyphs.h"

#include "bricks.h"
#include "canvas.h"
#include "emblems.h"
#include "plates.h"
#include "symbols.h"

#include <QRadialGradient>

namespace qdro::art {

namespace {

const QColor kInk(50, 60, 80);

// The normal picture goes on the left and its disabledLook on the right, so an 18 x 18 glyph
// becomes 36 x 18.
QImage withDisabledTwin(const QImage& normal) { return sideBySide(normal, disabledLook(normal)); }

// Round caps and joins keep stroke ends soft at these tiny sizes.
QPen roundPen(QColor c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

QImage mixGlyph() {
  return supersampled(18, 18, [](QPainter& p) {
    const QRectF ring(3, 3, 12, 12);
    // Two 130-degree arcs on a ring of radius 6 centred at (9, 9), starting at 20 and 200 degrees,
    // each ending in a head. Qt arc angles are in sixteenths of a degree, counter-clockwise from
    // three o'clock.
    for (int half = 0; half < 2; ++half) {
      const QColor c = half == 0 ? QColor(30, 150, 90) : QColor(40, 110, 200);
      p.setPen(roundPen(c, 2.2));
      p.setBrush(Qt::NoBrush);
      p.drawArc(ring, (half * 180 + 20) * 16, 130 * 16);
      // a is where the arc ends (20 + 130 = 150 degrees, or 330 for the second half); screen y
      // grows downward, hence the minus sine.
      const double a = qDegreesToRadians(half * 180.0 + 150);
      const QPointF tip(9 + 6 * std::cos(a), 9 - 6 * std::sin(a));
      // dir is the tangent in the arc's direction of travel; the head's point lies 3.2 along it,
      // and its base reaches 3 either side of the ring along the radius.
      const QPointF dir(-std::sin(a), -std::cos(a));
      QPolygonF head;
      head << tip + dir * 3.2 << tip + QPointF(std::cos(a), -std::sin(a)) * 3
           << tip - QPointF(std::cos(a), -std::sin(a)) * 3;
      p.setPen(Qt::NoPen);
      p.setBrush(c);
      p.drawPolygon(head);
    }
  });
}

QImage oopsGlyph() {
  return supersampled(18, 18, [](QPainter& p) {
    QPainterPath path;
    // A line running right along y = 7, a curve down to y = 15.5 and a line back left; the filled
    // triangle at the start of the top line points left.
    path.moveTo(5, 7);
    path.lineTo(11, 7);
    path.cubicTo(17, 7, 17, 15.5, 11, 15.5);
    path.lineTo(7, 15.5);
    p.setPen(roundPen(QColor(215, 110, 20), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    QPolygonF head;
    head << QPointF(1.2, 7) << QPointF(6.5, 2.5) << QPointF(6.5, 11.5);
    // A thin pen in the same colour with round joins softens the triangle's corners.
    p.setPen(roundPen(QColor(215, 110, 20), 0.8));
    p.setBrush(QColor(215, 110, 20));
    p.drawPolygon(head);
  });
}

QImage sizeGlyph() {
  return supersampled(16, 16, [](QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(140, 110, 210));
    // A half-unit position with a 1-unit pen puts the square's outline exactly on output pixels.
    p.drawRoundedRect(QRectF(5.5, 5.5, 5, 5), 1, 1);
    const QColor c(100, 70, 180);
    // Four arrows run from the square's corners out to the canvas corners.
    arrow(p, QPointF(5, 5), QPointF(0.8, 0.8), c, 1.3);
    arrow(p, QPointF(11, 5), QPointF(15.2, 0.8), c, 1.3);
    arrow(p, QPointF(5, 11), QPointF(0.8, 15.2), c, 1.3);
    arrow(p, QPointF(11, 11), QPointF(15.2, 15.2), c, 1.3);
  });
}

QImage soundGlyph() {
  return supersampled(16, 16, [](QPainter& p) {
    QPolygonF speaker;
    speaker << QPointF(1, 5.5) << QPointF(4, 5.5) << QPointF(8, 2) << QPointF(8, 14)
            << QPointF(4, 10.5) << QPointF(1, 10.5);
    p.setPen(roundPen(kInk, 0.8));
    p.setBrush(QColor(90, 100, 120));
    p.drawPolygon(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(40, 120, 210), 1.4));
    // Both arcs span -50 to +50 degrees, the right-hand side of circles centred near (8, 8), so
    // they open away from the speaker.
    p.drawArc(QRectF(5, 5, 6, 6), -50 * 16, 100 * 16);
    p.drawArc(QRectF(3, 2.5, 11, 11), -50 * 16, 100 * 16);
  });
}

QImage midiGlyph() {
  return supersampled(16, 16, [](QPainter& p) {
    const QColor c(60, 50, 140);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.save();
    // Each note head is an ellipse turned 20 degrees; the stems stand at the heads' right edges,
    // and the thick line joins the stem tops.
    p.translate(4, 12.5);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 2.6, 1.9);
    p.restore();
    p.save();
    p.translate(12, 11);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 2.6, 1.9);
    p.restore();
    p.setPen(roundPen(c, 1.3));
    p.drawLine(QPointF(6.2, 12), QPointF(6.2, 3));
    p.drawLine(QPointF(14.2, 10.5), QPointF(14.2, 1.5));
    p.setPen(roundPen(c, 2.4));
    p.drawLine(QPointF(6.2, 3.2), QPointF(14.2, 1.7));
  });
}

QImage trophyGlyph(int size) {
  return supersampled(size, size, [size](QPainter& p) {
    // Drawn on an 18-unit grid scaled to size, so size 18 draws one to one; the lambda captures
    // size by value.
    p.scale(size / 18.0, size / 18.0);
    const QColor gold(235, 180, 30);
    const QColor dark(150, 95, 10);
    p.setPen(roundPen(dark, 1.3));
    p.setBrush(Qt::NoBrush);
    // The left handle is the left half of an ellipse (90 to 270 degrees), the right handle the
    // right half (-90 to 90).
    p.drawArc(QRectF(1.5, 3, 5, 6), 90 * 16, 180 * 16);
    p.drawArc(QRectF(11.5, 3, 5, 6), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(4, 2);
    cup.lineTo(14, 2);
    cup.cubicTo(14, 9, 11.5, 11, 9, 11);
    cup.cubicTo(6.5, 11, 4, 9, 4, 2);
    QLinearGradient g(4, 0, 14, 0);
    g.setColorAt(0, QColor(255, 240, 150));
    g.setColorAt(1, gold);
    p.setPen(roundPen(dark, 0.8));
    p.setBrush(g);
    p.drawPath(cup);
    p.setBrush(gold);
    p.drawRect(QRectF(8, 11, 2, 3));
    p.drawRoundedRect(QRectF(5, 14, 8, 2.5), 0.8, 0.8);
  });
}

QImage exitGlyph() {
  return supersampled(18, 18, [](QPainter& p) {
    const QColor red(200, 40, 40);
    p.setPen(roundPen(red, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2.5, 3, 13, 13), 125 * 16, -250 * 16);
    p.drawLine(QPointF(9, 1.5), QPointF(9, 9));
  });
}

QImage devazoGlyph() {
  return supersampled(19, 19, [](QPainter& p) {
    // The gradient centre sits up and left of the disc's centre (9.5, 9.5), so the light seems to
    // come from the top left.
    QRadialGradient body(QPointF(7.5, 7), 10);
    body.setColorAt(0, QColor(255, 210, 130));
    body.setColorAt(0.5, QColor(245, 120, 30));
    body.setColorAt(1, QColor(150, 40, 10));
    p.setPen(QPen(QColor(90, 20, 0), 0.8));
    p.setBrush(body);
    p.drawEllipse(QPointF(9.5, 9.5), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 225));
    p.drawEllipse(QPointF(12, 10.5), 1.8, 2);
    p.setBrush(QColor(40, 110, 200));
    p.drawEllipse(QPointF(7, 11), 1.8, 2);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(6.5, 5.5), 2.5, 1.8);
  });
}

QImage zeruGlyph() {
  return supersampled(19, 19, [](QPainter& p) {
    const int kinds[4] = {1, 3, 6, 4};
    for (int i = 0; i < 4; ++i) {
      const int column = i % 2;
      const int row = i / 2;
      // Each brick is drawn 9 units square from a 36 px tile, one tile pixel per canvas pixel at
      // 4x; i % 2 and i / 2 put kinds 1 and 3 on the top row, 6 and 4 below.
      p.drawImage(QRectF(0.5 + 9 * column, 0.5 + 9 * row, 9, 9), brickTile(kinds[i], 36));
    }
  });
}

QImage ruvuvGlyph() {
  return supersampled(19, 19, [](QPainter& p) {
    // 48 px tiles drawn 12 units wide also map one to one at 4x; the second tile overlaps the
    // first's lower right and is painted over it.
    p.drawImage(QRectF(0, 0, 12, 12), objectTile(1, 48));
    p.drawImage(QRectF(7, 7, 12, 12), objectTile(2, 48));
  });
}

QImage zidavGlyph() {
  return supersampled(17, 19, [](QPainter& p) {
    // 40 px tiles into 10 units, again one to one at 4x.
    p.drawImage(QRectF(0.5, 1, 10, 10), plateTile(1, 40));
    p.drawImage(QRectF(6.5, 8, 10, 10), plateTile(3, 40));
    arrow(p, QPointF(10.5, 2.5), QPointF(14.5, 6.5), QColor(50, 60, 80), 1.1);
  });
}

QImage tongueGlyph() {
  return supersampled(15, 15, [](QPainter& p) {
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(0.8, 1, 13.4, 9.5), 3, 3);
    QPolygonF tail;
    tail << QPointF(3.5, 9) << QPointF(3, 14) << QPointF(7.5, 9.5);
    bubble.addPolygon(tail);
    // simplified merges the rectangle and the tail into one outline, so the pen does not draw the
    // seam where they overlap.
    bubble = bubble.simplified();
    p.setPen(roundPen(QColor(30, 90, 160), 0.9));
    p.setBrush(QColor(210, 232, 255));
    p.drawPath(bubble);
    plainText(p, "Aa", letterFont(7.5), QRectF(1, 1.5, 13, 8.5), QColor(30, 70, 140));
  });
}

QImage roundBadge(const QString& mark) {
  // The lambda captures by reference; supersampled calls it before returning, while mark is still
  // alive.
  return supersampled(18, 18, [&](QPainter& p) {
    QRadialGradient g(QPointF(7, 6), 11);
    g.setColorAt(0, QColor(120, 180, 255));
    g.setColorAt(1, QColor(25, 80, 185));
    p.setPen(QPen(QColor(15, 50, 120), 0.8));
    p.setBrush(g);
    p.drawEllipse(QPointF(9, 9), 8, 8);
    plainText(p, mark, letterFont(12), QRectF(3, 3, 12, 12.5), Qt::white);
  });
}

QImage wobblixGlyph() {
  return supersampled(26, 20, [](QPainter& p) {
    QLinearGradient g(0, 0, 26, 20);
    g.setColorAt(0, QColor(235, 70, 140));
    g.setColorAt(1, QColor(250, 160, 40));
    p.setPen(QPen(QColor(120, 30, 60), 0.8));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 25, 19), 6, 6);
    QFont f = letterFont(12.5);
    // Negative letter spacing pulls the letters together; the text is drawn twice, first as a
    // translucent dark copy offset by (0.6, 0.8), then in white.
    f.setLetterSpacing(QFont::AbsoluteSpacing, -1.2);
    plainText(p, "WG", f, QRectF(1.6, 1.8, 24, 18), QColor(110, 20, 50, 150));
    plainText(p, "WG", f, QRectF(1, 1, 24, 18), Qt::white);
  });
}

QImage podiumPicture() {
  return supersampled(18, 18, [](QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 80), 0.7));
    // Three bevelled blocks with heights 11, 6 and 8 share a bottom edge at y = 17, the tallest in
    // the middle; a star sits above it.
    bevelTile(p, QRectF(6, 6, 6, 11), QColor(235, 180, 30), 1);
    bevelTile(p, QRectF(0.5, 9, 6, 8), QColor(180, 185, 200), 1);
    bevelTile(p, QRectF(11.5, 11, 6, 6), QColor(205, 125, 60), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 170, 0));
    p.drawPath(starPath(QPointF(9, 3), 3, 0.45));
  });
}

QImage crossPicture() {
  return supersampled(18, 18, [](QPainter& p) {
    // Each stroke is drawn twice, a 4-unit dark line under a 2.6-unit bright one, leaving a 0.7
    // dark edge on each side; tickPicture does the same.
    p.setPen(roundPen(QColor(120, 0, 0), 4));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
    p.setPen(roundPen(QColor(230, 40, 40), 2.6));
    p.drawLine(QPointF(4, 4), QPointF(14, 14));
    p.drawLine(QPointF(14, 4), QPointF(4, 14));
  });
}

QImage facePicture(bool happy) {
  return supersampled(17, 17, [happy](QPainter& p) {
    QRadialGradient g(QPointF(6, 5.5), 11);
    g.setColorAt(0, happy ? QColor(255, 250, 160) : QColor(255, 150, 140));
    g.setColorAt(1, happy ? QColor(240, 190, 20) : QColor(205, 35, 35));
    p.setPen(QPen(happy ? QColor(150, 100, 0) : QColor(110, 10, 10), 0.8));
    p.setBrush(g);
    p.drawEllipse(QPointF(8.5, 8.5), 7.8, 7.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 10));
    p.drawEllipse(QPointF(6, 6.5), 1.1, 1.5);
    p.drawEllipse(QPointF(11, 6.5), 1.1, 1.5);
    p.setPen(roundPen(QColor(40, 25, 10), 1.2));
    p.setBrush(Qt::NoBrush);
    // The happy arc sweeps clockwise from -20 degrees through the bottom of its ellipse; the sad
    // arc runs 25 to 155 degrees over the top of a lower ellipse.
    if (happy) {
      p.drawArc(QRectF(4.5, 5.5, 8, 6.5), -20 * 16, -140 * 16);
    } else {
      p.drawArc(QRectF(5, 10.5, 7, 5), 25 * 16, 130 * 16);
    }
  });
}

QImage doorPicture() {
  return supersampled(18, 18, [](QPainter& p) {
    p.setPen(QPen(QColor(20, 50, 110), 0.8));
    p.setBrush(QColor(40, 40, 60));
    p.drawRect(QRectF(3.5, 1.5, 11, 15.5));
    QPolygonF leaf;
    // The leaf starts on the frame's left edge, is 7 wide and reaches below the frame's bottom,
    // 17.5 against 17.
    leaf << QPointF(3.5, 1.5) << QPointF(10.5, 3.5) << QPointF(10.5, 17.5) << QPointF(3.5, 17);
    QLinearGradient g(3, 0, 11, 0);
    g.setColorAt(0, QColor(90, 150, 240));
    g.setColorAt(1, QColor(30, 80, 190));
    p.setBrush(g);
    p.drawPolygon(leaf);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 90));
    p.drawEllipse(QPointF(9, 10), 0.9, 0.9);
  });
}

QImage lipsPicture() {
  return supersampled(15, 15, [](QPainter& p) {
    QPainterPath upper;
    // Upper and lower lip are separate closed shapes meeting at the mouth corners (0.8, 7.5) and
    // (14.2, 7.5); the lower one is a shade lighter.
    upper.moveTo(0.8, 7.5);
    upper.cubicTo(3, 3.5, 5.5, 3, 7.5, 5);
    upper.cubicTo(9.5, 3, 12, 3.5, 14.2, 7.5);
    upper.cubicTo(10, 7, 5, 7, 0.8, 7.5);
    QPainterPath lower;
    lower.moveTo(0.8, 7.5);
    lower.cubicTo(5, 8.6, 10, 8.6, 14.2, 7.5);
    lower.cubicTo(11.5, 12.5, 3.5, 12.5, 0.8, 7.5);
    p.setPen(QPen(QColor(120, 0, 20), 0.7));
    p.setBrush(QColor(215, 30, 50));
    p.drawPath(upper);
    p.setBrush(QColor(235, 55, 70));
    p.drawPath(lower);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(9, 10), 1.8, 0.8);
  });
}

QImage tickPicture() {
  return supersampled(18, 18, [](QPainter& p) {
    QPainterPath tick;
    tick.moveTo(2.5, 9.5);
    tick.lineTo(7, 14);
    tick.lineTo(15.5, 3.5);
    p.setPen(roundPen(QColor(10, 90, 20), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.setPen(roundPen(QColor(50, 190, 60), 2.6));
    p.drawPath(tick);
  });
}

}  // namespace

std::vector<NamedImage> toolbarGlyphs() {
  // There are 22 entries; the six wrapped in withDisabledTwin are each saved as one double-width
  // image holding the normal and greyed states.
  return {
      {"glyph_mix.png", withDisabledTwin(mixGlyph())},
      {"glyph_oops.png", oopsGlyph()},
      {"glyph_size.png", withDisabledTwin(sizeGlyph())},
      {"glyph_sound.png", withDisabledTwin(soundGlyph())},
      {"glyph_midi.png", withDisabledTwin(midiGlyph())},
      {"glyph_highscore.png", trophyGlyph(18)},
      {"glyph_exit.png", exitGlyph()},
      {"glyph_devazo.png", devazoGlyph()},
      {"glyph_rizaz.png", zeruGlyph()},
      {"glyph_ruvuv.png", ruvuvGlyph()},
      {"glyph_zidav.png", zidavGlyph()},
      {"glyph_tongue.png", tongueGlyph()},
      {"glyph_help.png", roundBadge("?")},
      {"glyph_info.png", roundBadge("i")},
      {"glyph_wobblix.png", wobblixGlyph()},
      {"btn_podium.png", podiumPicture()},
      {"btn_cross.png", withDisabledTwin(crossPicture())},
      {"btn_smile.png", facePicture(true)},
      {"btn_sad.png", facePicture(false)},
      {"btn_door.png", doorPicture()},
      {"btn_lips.png", lipsPicture()},
      {"btn_tick.png", withDisabledTwin(tickPicture())},
  };
}

}  // namespace qdro::art
