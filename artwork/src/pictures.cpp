/*
 * Builds the program's stock images with QPainter: a dot-matrix digit strip, a dialog backdrop,
 * title and logo pictures, two strips of small flags, and the emblem icon at seven sizes.
 * builtInPictures gathers them all under their file names. drawEmblemTiles is the one motif shared
 * by the title, the logo and every icon, scaled to whatever square box it is given. Scattered
 * decorations come from an Rng with a fixed seed. Most pictures are converted to RGB32 at the end,
 * which drops their alpha.
 */
#include "pictures.h"

#include "bricks.h"
#include "canvas.h"
#include "emblems.h"
#include "plates.h"
#include "symbols.h"

#include <QRadialGradient>
#include <array>

namespace qdro::art {

namespace {

// 4 x 7 dot patterns of the digits, one row per string, '#' lit.
const std::array<std::array<const char*, 7>, 10> kDigitDots{{
    {" ## ", "#  #", "#  #", "#  #", "#  #", "#  #", " ## "},
    {"  # ", " ## ", "  # ", "  # ", "  # ", "  # ", " ###"},
    {" ## ", "#  #", "   #", "  # ", " #  ", "#   ", "####"},
    {"####", "   #", "  # ", " ## ", "   #", "#  #", " ## "},
    {"  # ", " ## ", "# # ", "#  #", "####", "   #", "   #"},
    {"####", "#   ", "### ", "   #", "   #", "#  #", " ## "},
    {" ## ", "#   ", "#   ", "### ", "#  #", "#  #", " ## "},
    {"####", "   #", "  # ", "  # ", " #  ", " #  ", " #  "},
    {" ## ", "#  #", "#  #", " ## ", "#  #", "#  #", " ## "},
    {" ## ", "#  #", "#  #", " ###", "   #", "   #", " ## "},
}};

// Dots of 2 x 2 on a 3-pixel pitch; the grid is centred in the 11 x 20 glyph.
void drawDotGlyph(QImage& strip, int glyph, int digit) {
  // With zero offsets the 4 x 7 grid fills the glyph exactly: the last column's dots reach x =
  // 3*3+1 = 10 (11 pixels) and the last row's reach y = 3*6+1 = 19 (20 pixels).
  constexpr int kLeft = 0;
  constexpr int kTop = 0;
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 4; ++col) {
      // A negative digit is never used as an index, so digit -1 gives a blank glyph whose dots are
      // all in the dim colour.
      const bool lit =
          digit >= 0 &&
          kDigitDots[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)][col] == '#';
      // Unlit dots stay dark green rather than black, so the whole matrix shows faintly behind the
      // lit digit.
      const QRgb c = lit ? qRgb(0, 255, 0) : qRgb(0, 64, 0);
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          // Each glyph takes an 11-pixel column of the strip; glyph 10 starts at x = 110 and ends
          // at x = 120, which is why digitStrip makes the strip 121 wide.
          strip.setPixel(11 * glyph + kLeft + 3 * col + dx, kTop + 3 * row + dy, c);
        }
      }
    }
  }
}

QImage dialogPicture() {
  QImage img = blankImage(320, 200, Qt::white);
  {
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 320, 200), QColor(252, 246, 228), QColor(226, 236, 250));
    // Pale game pieces scattered round the edges; the middle stays calm for the text.
    Rng rng(71);
    for (int i = 0; i < 26; ++i) {
      const QPointF at(rng.range(-10, 330), rng.range(-10, 210));
      const QPointF fromMiddle = at - QPointF(125, 105);
      // Positions inside x 30..220 and y 65..145 are skipped, so the iteration is used up without
      // drawing and fewer than 26 pieces appear.
      if (std::abs(fromMiddle.x()) < 95 && std::abs(fromMiddle.y()) < 40) {
        continue;
      }
      const double s = rng.range(16, 30);
      QImage piece;
      // i % 3 cycles through brick, object and plate tiles, and each index range stays inside that
      // family's valid numbers: bricks 1..9, objects 1..6, plates 1..7.
      switch (i % 3) {
        case 0: piece = brickTile(1 + i % 9, 64); break;
        case 1: piece = objectTile(1 + i % 6, 64); break;
        default: piece = plateTile(1 + i % 7, 64); break;
      }
      // The save and restore keep each piece's opacity, translation and rotation from carrying
      // over to the next piece or to the soft light drawn afterwards.
      p.save();
      p.setOpacity(0.16);
      p.translate(at);
      p.rotate(rng.range(-25, 25));
      p.drawImage(QRectF(-s / 2, -s / 2, s, s), piece);
      p.restore();
    }
    softLight(p, img.rect(), QPointF(125, 110), 130, QColor(255, 255, 255, 150));
  }
  // The grain is added after the inner block has ended the QPainter, so no painter is active on
  // img at that point.
  addGrain(img, img.rect(), 2, 707);
  return img.convertToFormat(QImage::Format_RGB32);
}

// Splits a square box into a 2 x 2 grid of bevelled tiles and puts one mark on each. Only the
// box's width is read, so the box must be square. Example: a 64-wide box gives h = 32 and gap =
// 1.92, so each tile is about 30.1 pixels on a side.
void drawEmblemTiles(QPainter& p, const QRectF& box) {
  const double h = box.width() / 2;
  // The gap never falls below half a pixel, which keeps the tiles apart even in a 16-pixel icon.
  const double gap = std::max(0.5, h * 0.06);
  const std::array<QColor, 4> colours{
      {QColor(245, 130, 30), QColor(50, 105, 225), QColor(150, 80, 200), QColor(60, 185, 70)}};
  for (int i = 0; i < 4; ++i) {
    const int column = i % 2;
    const int row = i / 2;
    const QRectF r(box.left() + column * h + gap / 2, box.top() + row * h + gap / 2, h - gap,
                   h - gap);
    bevelTile(p, r, colours[static_cast<std::size_t>(i)], h * 0.22);
  }
  const double s = h * 0.56;
  // Tile index i maps to column i % 2 and row i / 2: 0 is top left, 1 top right, 2 bottom left and
  // 3 bottom right, matching the order of the colours above.
  auto centreOf = [&](int i) {
    const int column = i % 2;
    const int row = i / 2;
    return QPointF(box.left() + column * h + h / 2, box.top() + row * h + h / 2);
  };
  // A ball, a star brick, a sun and dice pips: one mark for each game.
  p.setPen(Qt::NoPen);
  const QPointF ball = centreOf(0);
  // The gradient's focus sits up and to the left of the ball's centre, which gives the highlight.
  QRadialGradient g(ball - QPointF(s * 0.15, s * 0.18), s * 0.55);
  g.setColorAt(0, QColor(255, 255, 250));
  g.setColorAt(1, QColor(230, 215, 190));
  p.setBrush(g);
  p.drawEllipse(ball, s * 0.44, s * 0.44);
  p.setBrush(QColor(40, 110, 200));
  p.drawEllipse(ball + QPointF(s * 0.12, s * 0.1), s * 0.11, s * 0.13);
  embossShape(p, shapePath(Shape::Star, QRectF(centreOf(1) - QPointF(s / 2, s / 2), QSizeF(s, s))),
              QColor(255, 225, 90));
  drawEmblem(p, Emblem::Sun,
             QRectF(centreOf(2) - QPointF(s * 0.6, s * 0.6), QSizeF(s * 1.2, s * 1.2)));
  // Draws three pips on the tile's diagonal, for k = -1, 0 and 1.
  for (int k = -1; k <= 1; ++k) {
    QPainterPath pip;
    pip.addEllipse(centreOf(3) + QPointF(k * s * 0.32, k * s * 0.32), s * 0.12, s * 0.12);
    embossShape(p, pip, QColor(250, 255, 245));
  }
}

QImage titlePicture() {
  QImage img = blankImage(200, 150, Qt::black);
  {
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 200, 150), QColor(40, 50, 110), QColor(16, 14, 40));
    softLight(p, img.rect(), QPointF(100, 55), 90, QColor(255, 200, 120, 90));
    // The 64-wide emblem box starts at x = 68, so it is centred on the 200-pixel width.
    drawEmblemTiles(p, QRectF(68, 14, 64, 64));
    titleText(p, "Quadrillo", letterFont(32), QRectF(0, 84, 200, 38), QColor(255, 240, 190),
              QColor(240, 160, 60), QColor(60, 25, 0));
    plainText(p, "DEVAZO \u00b7 ZERU \u00b7 RUVUV \u00b7 ZIDAV", letterFont(10, false),
              QRectF(0, 124, 200, 16), QColor(200, 210, 240));
  }
  return img.convertToFormat(QImage::Format_RGB32);
}

QImage logoPicture() {
  QImage img = blankImage(100, 75, Qt::white);
  {
    QPainter p(&img);
    smooth(p);
    verticalGradient(p, QRectF(0, 0, 100, 75), QColor(255, 250, 235), QColor(225, 232, 250));
    drawEmblemTiles(p, QRectF(28, 6, 44, 44));
    // The same text is drawn twice: first one pixel right and down in translucent black as a
    // shadow, then in blue on top.
    plainText(p, "Quadrillo", letterFont(17), QRectF(1, 53, 100, 20), QColor(0, 0, 0, 40));
    plainText(p, "Quadrillo", letterFont(17), QRectF(0, 52, 100, 20), QColor(40, 55, 130));
  }
  return img.convertToFormat(QImage::Format_RGB32);
}

// Draws equal bands across r, side by side if vertical is true and stacked otherwise. An empty
// colour list draws nothing, and the division by n is then never reached.
void stripes(QPainter& p, const QRectF& r, const std::vector<QColor>& colours, bool vertical) {
  const double n = static_cast<double>(colours.size());
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const double k = static_cast<double>(i);
    const QRectF band =
        vertical ? QRectF(r.left() + r.width() * k / n, r.top(), r.width() / n, r.height())
                 : QRectF(r.left(), r.top() + r.height() * k / n, r.width(), r.height() / n);
    p.fillRect(band, colours[i]);
  }
}

void usFlag(QPainter& p, const QRectF& r) {
  const QColor red(178, 34, 52);
  std::vector<QColor> bands;
  bands.reserve(13);
  // The 13 bands alternate and start with red, so the top and bottom bands are both red.
  for (int i = 0; i < 13; ++i) {
    bands.push_back(i % 2 == 0 ? red : Qt::white);
  }
  stripes(p, r, bands, false);
  // The canton covers 45 % of the width and the top 7 of the 13 bands; a 3 x 3 grid of tiny dots
  // stands in for its stars.
  const QRectF canton(r.left(), r.top(), r.width() * 0.45, r.height() * 7 / 13);
  p.fillRect(canton, QColor(60, 59, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      p.drawEllipse(QPointF(canton.left() + canton.width() * (col + 0.5) / 3,
                            canton.top() + canton.height() * (row + 0.5) / 3),
                    0.55, 0.55);
    }
  }
}

void ukFlag(QPainter& p, const QRectF& r) {
  const QColor blue(1, 33, 105);
  const QColor red(200, 16, 46);
  p.fillRect(r, blue);
  p.save();
  // The clip stops the wide round ends of the diagonal strokes from spilling outside r.
  p.setClipRect(r);
  p.setPen(QPen(Qt::white, r.height() * 0.2));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  // The order matters: the thin red diagonals go over the wide white ones, and then the white
  // cross and the narrower red cross are painted over both.
  p.setPen(QPen(red, r.height() * 0.07));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.bottomLeft(), r.topRight());
  p.fillRect(QRectF(r.center().x() - r.height() * 0.17, r.top(), r.height() * 0.34, r.height()),
             Qt::white);
  p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.17, r.width(), r.height() * 0.34),
             Qt::white);
  p.fillRect(QRectF(r.center().x() - r.height() * 0.1, r.top(), r.height() * 0.2, r.height()), red);
  p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.1, r.width(), r.height() * 0.2), red);
  p.restore();
}

void swissFlag(QPainter& p, const QRectF& r) {
  p.fillRect(r, QColor(218, 41, 28));
  const QPointF c = r.center();
  const double arm = r.height() * 0.3;
  const double t = r.height() * 0.2;
  // Each arm reaches 0.3 of the height from the centre and is 0.2 of the height thick; for the
  // 18-pixel square that is 5.4 and 3.6 pixels.
  p.fillRect(QRectF(c.x() - t / 2, c.y() - arm, t, 2 * arm), Qt::white);
  p.fillRect(QRectF(c.x() - arm, c.y() - t / 2, 2 * arm, t), Qt::white);
}

void flagEdge(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(0, 0, 0, 90), 1));
  p.setBrush(Qt::NoBrush);
  // Insetting by half a pixel centres the 1-pixel pen on the flag's outermost row of pixels, so
  // the edge stays inside r.
  p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

QImage englishFlags() {
  // The two 26 x 16 flags sit 1 pixel apart in a 53 x 20 image, and their edges are drawn only
  // after both flags are filled.
  return supersampled(53, 20, [](QPainter& p) {
    const QRectF us(0, 2, 26, 16);
    const QRectF uk(27, 2, 26, 16);
    usFlag(p, us);
    ukFlag(p, uk);
    flagEdge(p, us);
    flagEdge(p, uk);
  });
}

QImage germanFlags() {
  return supersampled(80, 20, [](QPainter& p) {
    const QRectF at(0, 2, 26, 16);
    const QRectF de(27, 2, 26, 16);
    // The square flag is 18 x 18 and sits one pixel higher than the 16-pixel-tall flags, so all
    // three share a vertical centre.
    const QRectF ch(57, 1, 18, 18);
    stripes(p, at, {QColor(200, 16, 46), Qt::white, QColor(200, 16, 46)}, false);
    stripes(p, de, {Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false);
    swissFlag(p, ch);
    flagEdge(p, at);
    flagEdge(p, de);
    flagEdge(p, ch);
  });
}

}  // namespace

// Pixels are set directly with no supersampling, which keeps the dots sharp: glyphs 0..9 hold the
// digits and glyph 10 is the blank.
QImage digitStrip() {
  QImage strip(121, 20, QImage::Format_RGB32);
  strip.fill(Qt::black);
  for (int d = 0; d < 10; ++d) {
    drawDotGlyph(strip, d, d);
  }
  drawDotGlyph(strip, 10, -1);
  return strip;
}

QImage emblem(int size) {
  return supersampled(size, size, [&](QPainter& p) {
    // A 3 % margin on every side keeps the outer bevel of the tiles clear of the icon's edge.
    drawEmblemTiles(p, QRectF(size * 0.03, size * 0.03, size * 0.94, size * 0.94));
  });
}

std::vector<NamedImage> builtInPictures() {
  std::vector<NamedImage> out{
      {"digits.png", digitStrip()},     {"dialog.png", dialogPicture()},
      {"title.png", titlePicture()},    {"logo.png", logoPicture()},
      {"flags_en.png", englishFlags()}, {"flags_de.png", germanFlags()},
  };
  // Adds icon16.png through icon512.png, each drawn fresh at its own size rather than scaled from
  // another.
  for (int size : {16, 32, 48, 64, 128, 256, 512}) {
    out.push_back({QStringLiteral("icon%1.png").arg(size), emblem(size)});
  }
  return out;
}

}  // namespace qdro::art
