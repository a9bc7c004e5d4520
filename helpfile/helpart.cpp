// Cuts the help file's pictures from the generated tile sheets and copies the
// toolbar glyphs: a sample board of each game laid out the way the game draws it, and
// strips of its pieces.
//
//   quadrillo_helpart <program dir> <media dir> <output dir>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

// A fixed-seed generator, so every build gives the same pictures.
class TDice {
public:
  // A 32-bit linear congruential step that wraps through unsigned overflow. The result keeps the
  // high 32 bits of state·n, so state 2³¹ with n = 6 gives 3, always in [0, n).
  int Below(int n) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<int>((uint64_t(state_) * uint64_t(n)) >> 32);
  }

private:
  // One dice is shared by all boards in main, so the order in which they are drawn decides which
  // numbers each board gets.
  uint32_t state_ = 20261212u;
};

// Loads b1.bmp to b4.bmp; a missing file gives a null image, which main checks.
QImage Sheet(const QString& programDir, int n) {
  return QImage(programDir + QStringLiteral("/b%1.bmp").arg(n))
      .convertToFormat(QImage::Format_RGB32);
}

// The default Source mode replaces destination pixels instead of blending.
void Copy(QPainter& p, QPoint to, const QImage& sheet, QRect from,
          QPainter::CompositionMode mode = QPainter::CompositionMode_Source) {
  p.setCompositionMode(mode);
  p.drawImage(to, sheet, from);
}

// Mask first (AND), then picture (OR), as the games draw their sprites.
void Sprite(QPainter& p, QPoint to, const QImage& sheet, QRect picture, QRect mask) {
  // The AND with the mask keeps the background only where the mask is white. The OR then adds the
  // picture's colours on top, which is why Piece fills its background before calling this.
  Copy(p, to, sheet, mask, QPainter::RasterOp_SourceAndDestination);
  Copy(p, to, sheet, picture, QPainter::RasterOp_SourceOrDestination);
}

QImage Piece(const QImage& sheet, QRect picture, QRect mask, QColor background) {
  QImage out(picture.size(), QImage::Format_RGB32);
  out.fill(background);
  QPainter p(&out);
  Sprite(p, QPoint(0, 0), sheet, picture, mask);
  return out;
}

// Pieces side by side with a small gap, on the given background colour.
QImage Strip(const QImage& sheet, const std::vector<QRect>& pieces, QColor background) {
  int width = 0;
  int height = 0;
  for (const QRect& r : pieces) {
    width += r.width() + 6;
    height = std::max(height, r.height());
  }
  // The last gap is dropped: three 32-wide pieces give 3·38 − 6 = 108.
  QImage out(width - 6, height, QImage::Format_RGB32);
  out.fill(background);
  QPainter p(&out);
  int x = 0;
  for (const QRect& r : pieces) {
    Copy(p, QPoint(x, 0), sheet, r);
    x += r.width() + 6;
  }
  return out;
}

QImage Devazo(const QImage& sheet, TDice& dice) {
  // The top-left 500×333 of each sheet is the board background.
  QImage board = sheet.copy(0, 0, 500, 333);
  QPainter p(&board);
  const int n = 9;
  const int m = 7;
  // With 9×7 cells of 32 px, x0 = 200 − 144 = 56 and y0 = 109/2 = 54.
  const int x0 = 200 - 32 * n / 2;
  const int y0 = (333 - 32 * m) / 2;
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < m; ++b) {
      // A trail of emptied cells leads to the piece in the middle.
      const bool emptied = (b == 4 && a >= 2 && a <= 5) || (a == 2 && b >= 1 && b <= 4);
      // Values 1–5 pick emptied tiles at x 32–160 or full tiles at x 224–352. These are the same
      // ranges the devazo_empty and devazo_full strips cut.
      const int pills = 1 + dice.Below(5);
      Copy(p, QPoint(x0 + 32 * a, y0 + 32 * b), sheet,
           QRect(32 * (emptied ? pills : pills + 6), 333, 32, 32));
    }
  // The piece sits at column 5, row 4, at the end of the trail.
  Sprite(p, QPoint(x0 + 32 * 5, y0 + 32 * 4), sheet, QRect(0, 365, 32, 32), QRect(0, 397, 32, 32));
  return board;
}

QImage Zeru(const QImage& sheet, TDice& dice) {
  QImage board = sheet.copy(0, 0, 500, 333);
  QPainter p(&board);
  const int n = 12;
  // x0 = 218 − 192 = 26. Only 10 of the 12 columns get bricks.
  const int x0 = 218 - 16 * n;
  const int y0 = 23;
  const int colours = 4;
  for (int a = 0; a < n - 2; ++a) {
    // The first six columns are full; later ones are 4 to 9 bricks tall, stacked from the bottom
    // row 8 upward.
    const int height = a < 6 ? 9 : 9 - dice.Below(6);
    for (int b = 9 - height; b < 9; ++b)
      Copy(p, QPoint(x0 + 32 * a, y0 + 32 * b), sheet,
           QRect(500 + 32 * dice.Below(colours), 300, 32, 32));
  }
  // Tile index colours − 2 = 2 of the four at x 788, i.e. x 852.
  Copy(p, QPoint(442, 18), sheet, QRect(788 + 32 * (colours - 2), 300, 32, 32));
  return board;
}

QImage Ruvuv(const QImage& sheet, TDice& dice) {
  QImage board = sheet.copy(0, 0, 500, 333);
  QPainter p(&board);
  const int n = 6;
  // A 6×6 board of 42 px cells: left = 172 − 126 = 46, top = 167 − 126 = 41.
  const int left = 172 - 21 * n;
  const int top = 167 - 21 * n;
  // The sheet offset 21·(7 − n) picks the part of the board picture for this size; for n = 6 it is
  // (721, 41).
  Copy(p, QPoint(left, top), sheet, QRect(700 + 21 * (7 - n), 20 + 21 * (7 - n), 42 * n, 42 * n));
  // Four 5-pixel edges follow (left, right, top, bottom), each taken at a position that depends on
  // n.
  Copy(p, QPoint(left - 5, top), sheet, QRect(680 + 5 * (n - 4), 20, 5, 42 * n));
  Copy(p, QPoint(left + 42 * n, top), sheet, QRect(994 + 5 * (7 - n), 20, 5, 42 * n));
  Copy(p, QPoint(left - 5, top - 5), sheet, QRect(680, 5 * (n - 4), 42 * n + 10, 5));
  Copy(p, QPoint(left - 5, top + 42 * n), sheet, QRect(680, 314 + 5 * (7 - n), 42 * n + 10, 5));
  for (int col = 0; col < n; ++col)
    for (int row = 0; row < n; ++row) {
      const int kind = dice.Below(8);
      // Kinds 6 and 7 leave the cell empty, about a quarter of the cells.
      if (kind >= 6) continue;
      const QPoint at(left + 42 * col + 1, top + 42 * row + 1);
      // Placed 1 px inside the 42 px cell; each kind has a 40-px row, with the picture at x 600
      // and its mask at x 640.
      Sprite(p, at, sheet, QRect(600, 40 * kind, 40, 40), QRect(640, 40 * kind, 40, 40));
      // About one piece in six is darkened by ANDing the tile at (640, 240), the same treatment
      // RuvuvKinds gives dormant pieces.
      if (dice.Below(6) == 0)
        Copy(p, at, sheet, QRect(640, 240, 40, 40), QPainter::RasterOp_SourceAndDestination);
    }
  const int pc[6] = {0, 1, 0, 1, 0, 1};
  const int pr[6] = {0, 0, 2, 2, 1, 1};
  for (int k = 0; k < 6; ++k) {
    // Only the first of the six panel tiles is cut from 160 px lower on the sheet.
    const int selected = k == 0 ? 160 : 0;
    Copy(p, QPoint(361 + 50 * pc[k], 20 + 55 * pr[k]), sheet,
         QRect(503 + 49 * pc[k], selected + 55 * pr[k], 48, 48));
  }
  return board;
}

// The six kinds on the felt, in counterpart pairs, awake or dormant.
QImage RuvuvKinds(const QImage& sheet, bool dormant, QColor background) {
  // Six 40-px cells with 6-px gaps: 6·46 − 6 = 270.
  QImage out(6 * 46 - 6, 40, QImage::Format_RGB32);
  out.fill(background);
  QPainter p(&out);
  for (int k = 0; k < 6; ++k) {
    const QPoint at(46 * k, 0);
    // The felt cell under each kind comes from the board picture at x 701 + 42k.
    Copy(p, at, sheet, QRect(701 + 42 * k, 21, 40, 40));
    Sprite(p, at, sheet, QRect(600, 40 * k, 40, 40), QRect(640, 40 * k, 40, 40));
    if (dormant)
      Copy(p, at, sheet, QRect(640, 240, 40, 40), QPainter::RasterOp_SourceAndDestination);
  }
  return out;
}

QImage Zidav(const QImage& sheet, TDice& dice) {
  QImage board = sheet.copy(0, 0, 500, 333);
  QPainter p(&board);
  const int n = 8;
  // An 8×8 grid of 35 px: ox = 190 − 136 = 54, oy = 166 − 136 = 30.
  const int ox = 190 - 17 * n;
  const int oy = 166 - 17 * n;
  for (int col = 0; col < n; ++col)
    for (int row = 0; row < n; ++row) {
      const int plate = dice.Below(8);
      // Value 7 leaves the cell empty; plates 0–6 are stacked 35 px apart down x 500, as the
      // zidav_plates strip cuts them.
      if (plate == 7) continue;
      Copy(p, QPoint(ox + 35 * col, oy + 35 * row), sheet, QRect(500, 35 * plate, 35, 35));
    }
  return board;
}

// count pieces of one size, each the step further on.
std::vector<QRect> Pieces(QPoint first, QSize size, QPoint step, int count) {
  std::vector<QRect> r;
  // With first (224, 333), step (32, 0) and i = 2, the rectangle starts at (288, 333).
  for (int i = 0; i < count; ++i) r.emplace_back(first + step * i, size);
  return r;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  // Wrong argument counts exit with 2; a missing sheet exits with 1 below.
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <program dir> <media dir> <output dir>\n", argv[0]);
    return 2;
  }
  const QString programDir = QString::fromLocal8Bit(argv[1]);
  const QDir media(QString::fromLocal8Bit(argv[2]));
  const QDir out(QString::fromLocal8Bit(argv[3]));
  // Creates the output directory and any missing parents.
  QDir().mkpath(out.path());
  const QImage sheets[4] = {Sheet(programDir, 1), Sheet(programDir, 2), Sheet(programDir, 3),
                            Sheet(programDir, 4)};
  // Any null sheet stops the program before anything is written.
  for (const QImage& s : sheets)
    if (s.isNull()) {
      std::fprintf(stderr, "quadrillo_helpart: a tile sheet is missing in %s\n", argv[1]);
      return 1;
    }
  TDice dice;
  const QColor paper(0xf4, 0xf1, 0xea);
  // A braced list is evaluated in order, so reordering these entries changes which dice numbers
  // each board draws.
  const std::vector<std::pair<QString, QImage>> pictures = {
      {QStringLiteral("devazo.png"), Devazo(sheets[0], dice)},
      {QStringLiteral("devazo_full.png"),
       Strip(sheets[0], Pieces({224, 333}, {32, 32}, {32, 0}, 5), paper)},
      {QStringLiteral("devazo_empty.png"),
       Strip(sheets[0], Pieces({32, 333}, {32, 32}, {32, 0}, 5), paper)},
      {QStringLiteral("devazo_piece.png"),
       Piece(sheets[0], QRect(0, 365, 32, 32), QRect(0, 397, 32, 32), paper)},
      {QStringLiteral("zeru.png"), Zeru(sheets[1], dice)},
      {QStringLiteral("zeru_bricks.png"),
       Strip(sheets[1], Pieces({500, 300}, {32, 32}, {32, 0}, 9), paper)},
      {QStringLiteral("zeru_colours.png"),
       Strip(sheets[1], Pieces({788, 300}, {32, 32}, {32, 0}, 4), paper)},
      {QStringLiteral("ruvuv.png"), Ruvuv(sheets[2], dice)},
      {QStringLiteral("ruvuv_kinds.png"), RuvuvKinds(sheets[2], false, paper)},
      {QStringLiteral("ruvuv_dormant.png"), RuvuvKinds(sheets[2], true, paper)},
      {QStringLiteral("zidav.png"), Zidav(sheets[3], dice)},
      {QStringLiteral("zidav_plates.png"),
       Strip(sheets[3], Pieces({500, 0}, {35, 35}, {0, 35}, 7), paper)},
  };
  bool ok = true;
  // The save comes before && ok, so every picture is still tried after one fails.
  for (const auto& [name, picture] : pictures) ok = picture.save(out.filePath(name), "PNG") && ok;
  // Each toolbar glyph is reloaded and resaved as PNG; an unreadable one gives a null image, whose
  // save fails and turns the exit code to 1.
  for (const QString& glyph : media.entryList({QStringLiteral("glyph_*.png")}, QDir::Files))
    ok = QImage(media.filePath(glyph)).save(out.filePath(glyph), "PNG") && ok;
  return ok ? 0 : 1;
}
