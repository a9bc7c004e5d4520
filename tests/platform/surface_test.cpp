#include "platform/surface.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

namespace qdro {
namespace {

// Raw pixel memory, alpha byte included: an RGB32 surface must keep it at 0xff
// in every raster op, and QImage::pixel() would hide a cleared one.
QRgb raw(const TSurface& s, int x, int y) {
  return reinterpret_cast<const QRgb*>(s.Image().constScanLine(y))[x];
}

TSurface row(std::initializer_list<QRgb> values) {
  TSurface s(static_cast<int>(values.size()), 1);
  int x = 0;
  for (QRgb v : values) s.Image().setPixel(x++, 0, v | 0xff000000u);
  return s;
}

// Every bit combination per channel, plus one mixed pair.
struct TRopCase {
  TRop Rop;
  std::initializer_list<QRgb> Expected;
};

// The tile sheets are BMPs read directly; any other picture format still loads.
TEST(SurfaceLoad, ReadsBitmapsAndOtherFormatsAlike) {
  QImage picture(5, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(40 * x, 80 * y, 200));
  QTemporaryDir dir;
  for (const char* format : {"BMP", "PNG"}) {
    const QString path =
        dir.filePath(QStringLiteral("sheet.") + QString::fromLatin1(format).toLower());
    ASSERT_TRUE(picture.save(path, format));
    TSurface sheet;
    ASSERT_TRUE(sheet.LoadFromFile(path)) << format;
    EXPECT_EQ(sheet.Image(), picture) << format;
  }
  TSurface untouched(2, 2);
  EXPECT_FALSE(untouched.LoadFromFile(dir.filePath(QStringLiteral("missing.bmp"))));
  EXPECT_EQ(untouched.Width(), 2);
}

TEST(SurfaceRop, TruthTablesOnPixelValues) {
  const std::initializer_list<QRgb> src = {0x000000, 0x000000, 0xffffff, 0xffffff, 0x12a5f0};
  const std::initializer_list<QRgb> dst = {0x000000, 0xffffff, 0x000000, 0xffffff, 0x4c3c0f};
  const TRopCase cases[] = {
      {TRop::Copy, {0x000000, 0x000000, 0xffffff, 0xffffff, 0x12a5f0}},
      {TRop::And, {0x000000, 0x000000, 0x000000, 0xffffff, 0x002400}},
      {TRop::Or, {0x000000, 0xffffff, 0xffffff, 0xffffff, 0x5ebdff}},
      {TRop::NotOr, {0xffffff, 0x000000, 0x000000, 0x000000, 0xa14200}},
  };
  for (const auto& c : cases) {
    TSurface out = row(dst);
    out.CopyRect(0, 0, row(src), 0, 0, 5, 1, c.Rop);
    int x = 0;
    for (QRgb want : c.Expected) {
      EXPECT_EQ(raw(out, x, 0), want | 0xff000000u) << "rop " << int(c.Rop) << " x " << x;
      ++x;
    }
  }
}

TSurface noise(int w, int h, quint32 seed) {
  QRandomGenerator gen(seed);
  TSurface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Image().setPixel(x, y, gen.generate() | 0xff000000u);
  return s;
}

// The same ops done by QPainter's raster engine serve as a second opinion.
TEST(SurfaceRop, AgreesWithPainterCompositionModes) {
  const std::pair<TRop, QPainter::CompositionMode> modes[] = {
      {TRop::Copy, QPainter::CompositionMode_Source},
      {TRop::And, QPainter::RasterOp_SourceAndDestination},
      {TRop::Or, QPainter::RasterOp_SourceOrDestination},
      {TRop::NotOr, QPainter::RasterOp_NotSourceAndNotDestination},
  };
  const TSurface src = noise(16, 16, 1);
  for (const auto& [rop, mode] : modes) {
    TSurface ours = noise(16, 16, 2);
    QImage theirs = ours.Image().copy();
    ours.CopyRect(0, 0, src, 0, 0, 16, 16, rop);
    QPainter p(&theirs);
    p.setCompositionMode(mode);
    p.drawImage(0, 0, src.Image());
    p.end();
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        ASSERT_EQ(ours.Pixel(x, y), theirs.pixel(x, y))
            << "rop " << int(rop) << " at " << x << "," << y;
  }
}

// Each source pixel tells where it came from, so a wrong offset shows.
TSurface coordinates(int w, int h) {
  TSurface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.Image().setPixel(x, y, qRgb(x & 0xff, y & 0xff, 0x80 | (x >> 8)));
  return s;
}

struct TCopyCase {
  const char* Name;
  int Dx, Dy, Sx, Sy, W, H;
};

// What a clipped copy must leave: every destination pixel whose source pixel
// exists takes it, every other one keeps its old value.
void expectClippedCopy(const TSurface& before, const TSurface& src, const TSurface& after,
                       const TCopyCase& c) {
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) {
      const long long u = x - static_cast<long long>(c.Dx);
      const long long v = y - static_cast<long long>(c.Dy);
      const long long sx = c.Sx + u;
      const long long sy = c.Sy + v;
      const bool copied = u >= 0 && v >= 0 && u < c.W && v < c.H && sx >= 0 && sy >= 0 &&
                          sx < src.Width() && sy < src.Height();
      const QRgb want = copied ? src.Pixel(int(sx), int(sy)) : before.Pixel(x, y);
      ASSERT_EQ(after.Pixel(x, y), want) << c.Name << " at " << x << "," << y;
    }
  }
}

const TCopyCase kCopies[] = {
    {"inside", 5, 6, 7, 8, 10, 9},
    {"dest left/top outside", -4, -3, 2, 2, 12, 12},
    {"dest right/bottom outside", 35, 20, 0, 0, 20, 20},
    {"source left/top outside", 3, 3, -5, -6, 12, 12},
    {"source right/bottom outside", 0, 0, 40, 30, 20, 20},
    {"both sides outside", -7, 28, 45, -2, 30, 30},
    {"larger than both", -100, -100, -100, -100, 1000, 1000},
    {"wholly outside destination", 40, 0, 0, 0, 10, 10},
    {"wholly outside source", 0, 0, 50, 0, 10, 10},
    {"far away", 1 << 30, -(1 << 30), -(1 << 30), 1 << 30, 10, 10},
    {"empty width", 2, 2, 2, 2, 0, 5},
    {"negative size", 20, 20, 20, 20, -5, -5},
};

TEST(SurfaceCopy, ClipsToBothSurfaces) {
  const TSurface src = coordinates(50, 35);
  for (const auto& c : kCopies) {
    TSurface dst(40, 30);
    dst.Fill(QColor(0x55, 0x66, 0x77));
    const TSurface before = dst;
    dst.CopyRect(c.Dx, c.Dy, src, c.Sx, c.Sy, c.W, c.H);
    expectClippedCopy(before, src, dst, c);
  }
}

// Sprites are moved on the board by copying the board onto itself.
TEST(SurfaceCopy, OntoItselfWithOverlapReadsTheOldPixels) {
  for (const auto& c : kCopies) {
    TSurface board = coordinates(40, 30);
    const TSurface before(board.Image().copy());
    board.CopyRect(c.Dx, c.Dy, board, c.Sx, c.Sy, c.W, c.H);
    expectClippedCopy(before, before, board, c);
  }
  for (const auto& [dx, dy] : {std::pair{3, 2}, {-3, -2}, {1, 0}, {0, -1}}) {
    const TCopyCase c{"overlap", 10 + dx, 10 + dy, 10, 10, 15, 12};
    TSurface board = coordinates(40, 30);
    const TSurface before(board.Image().copy());
    board.CopyRect(c.Dx, c.Dy, board, c.Sx, c.Sy, c.W, c.H);
    expectClippedCopy(before, before, board, c);
  }
}

// A copy of a surface shares its pixels until one side writes.
TEST(SurfaceCopy, FromASharedCopyLeavesTheSourceAlone) {
  TSurface a = coordinates(20, 20);
  const TSurface b = a;
  a.CopyRect(2, 0, b, 0, 0, 18, 20, TRop::Or);
  EXPECT_EQ(b.Pixel(2, 0), qRgb(2, 0, 0x80));
  EXPECT_EQ(a.Pixel(2, 0), qRgb(0 | 2, 0, 0x80));
  EXPECT_EQ(a.Pixel(3, 5), qRgb(1 | 3, 5, 0x80));
}

// A view repaints only what changed since it last looked: one animation step
// touches a cell or two of the board, not the whole of it.
TEST(SurfaceChanges, GiveTheAreaToRepaintOnce) {
  TSurface s(40, 30);
  const TSurface src(10, 10);
  EXPECT_TRUE(s.TakeChangedArea().isEmpty());
  s.CopyRect(35, 25, src, 0, 0, 10, 10);  // clipped at the corner
  EXPECT_EQ(s.TakeChangedArea(), QRect(35, 25, 5, 5));
  EXPECT_TRUE(s.TakeChangedArea().isEmpty());
  s.CopyRect(50, 0, src, 0, 0, 10, 10);  // wholly outside
  EXPECT_TRUE(s.TakeChangedArea().isEmpty());
  s.CopyRect(2, 3, src, 0, 0, 4, 4, TRop::And);
  s.CopyRect(10, 1, src, 0, 0, 2, 2);
  EXPECT_EQ(s.TakeChangedArea(), QRect(QPoint(2, 1), QPoint(11, 6)));
  s.Rectangle(-1, 5, 10, 12, Qt::red, 3);
  EXPECT_EQ(s.TakeChangedArea(), QRect(QPoint(0, 4), QPoint(10, 12)));
  s.Fill(Qt::blue);
  EXPECT_EQ(s.TakeChangedArea(), QRect(0, 0, 40, 30));
  s.Image().setPixel(1, 1, 0);
  EXPECT_EQ(s.TakeChangedArea(), QRect(0, 0, 40, 30));
}

// Pens: which pixels a stroke covers, as a band between an outer and an inner box.
struct TPenCase {
  const char* Name;
  std::function<void(TSurface&)> Draw;
  QRect Outer;  // every covered pixel lies inside
  int Band;     // and no deeper than this from the outer box's edges
};

bool inBand(const QRect& outer, int band, int x, int y) {
  return outer.contains(x, y) && (x < outer.left() + band || x > outer.right() - band ||
                                  y < outer.top() + band || y > outer.bottom() - band);
}

TEST(SurfacePen, CoversExactlyTheOriginalsPixels) {
  const QColor ink(200, 10, 30);
  const TPenCase cases[] = {
      {"3-px rectangle", [&](TSurface& s) { s.Rectangle(24, 21, 412, 313, ink, 3); },
       QRect(QPoint(23, 20), QPoint(412, 313)), 3},
      {"1-px rectangle", [&](TSurface& s) { s.Rectangle(10, 5, 30, 20, ink, 1); },
       QRect(QPoint(10, 5), QPoint(29, 19)), 1},
      {"3-px rectangle over the edges",
       [&](TSurface& s) { s.Rectangle(-10, 300, 100, 400, ink, 3); },
       QRect(QPoint(-11, 299), QPoint(100, 400)), 3},
      {"2-px line to the right", [&](TSurface& s) { s.Line(0, 0, 30, 0, ink, 2); },
       QRect(QPoint(0, 0), QPoint(29, 1)), 2},
      {"2-px line after a red part", [&](TSurface& s) { s.Line(17, 0, 30, 0, ink, 2); },
       QRect(QPoint(17, 0), QPoint(29, 1)), 2},
      {"empty 2-px line", [&](TSurface& s) { s.Line(0, 0, 0, 0, ink, 2); }, QRect(), 2},
      {"1-px line down", [&](TSurface& s) { s.Line(7, 3, 7, 9, ink, 1); },
       QRect(QPoint(7, 3), QPoint(7, 8)), 1},
      {"3-px line down", [&](TSurface& s) { s.Line(7, 3, 7, 9, ink, 3); },
       QRect(QPoint(6, 3), QPoint(8, 8)), 3},
  };
  for (const auto& c : cases) {
    TSurface s(500, 333);
    c.Draw(s);
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        ASSERT_EQ(s.Pixel(x, y), inBand(c.Outer, c.Band, x, y) ? ink.rgb() : qRgb(0, 0, 0))
            << c.Name << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace qdro
