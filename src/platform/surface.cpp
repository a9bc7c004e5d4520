#include "platform/surface.h"

#include <QRect>
#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/bmpcheck.h"

namespace qdro {

namespace {

constexpr QRgb kOpaque = 0xff000000u;

template <typename Op>
void combineRow(QRgb* out, const QRgb* in, int len, Op op) {
  for (int x = 0; x < len; ++x) out[x] = op(in[x], out[x]);
}

// One row of a copy. The raster op is chosen per row, not per pixel, so that
// each row is a loop the compiler can vectorise.
void copyRow(TRop rop, QRgb* out, const QRgb* in, int len) {
  switch (rop) {
    case TRop::Copy: std::memcpy(out, in, sizeof(QRgb) * static_cast<size_t>(len)); return;
    case TRop::And:
      combineRow(out, in, len, [](QRgb src, QRgb dst) { return (src & dst) | kOpaque; });
      return;
    case TRop::Or:
      combineRow(out, in, len, [](QRgb src, QRgb dst) { return (src | dst) | kOpaque; });
      return;
    case TRop::NotOr:
      combineRow(out, in, len, [](QRgb src, QRgb dst) { return ~(src | dst) | kOpaque; });
      return;
  }
}

// One axis of a copy: where it starts in the destination and the source and
// how long it runs once clipped to both. Worked in 64 bits, since callers may
// pass any coordinates and their differences must not overflow.
struct TSpan {
  int Dst;
  int Src;
  int Len;
};

std::optional<TSpan> clipSpan(int dst, int src, int len, int dstSize, int srcSize) {
  using Wide = long long;
  const Wide skip = std::max({Wide{0}, -Wide{dst}, -Wide{src}});
  const Wide end = std::min({Wide{len}, Wide{dstSize} - dst, Wide{srcSize} - src});
  if (end <= skip) return std::nullopt;
  return TSpan{static_cast<int>(dst + skip), static_cast<int>(src + skip),
               static_cast<int>(end - skip)};
}

}  // namespace

TSurface::TSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::black);
}

TSurface::TSurface(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

bool TSurface::LoadFromFile(const QString& path) {
  const std::optional<QByteArray> bytes = ReadPictureFile(path);
  if (!bytes) return false;
  QImage loaded = ReadPlainBitmap(*bytes);
  if (loaded.isNull() && !loaded.loadFromData(*bytes)) return false;
  image_ = loaded.convertToFormat(QImage::Format_RGB32);
  Touch(image_.rect());
  return !image_.isNull();
}

QRgb TSurface::Pixel(int x, int y) const { return image_.pixel(x, y); }

void TSurface::Touch(const QRect& area) {
  ++changes_;
  changed_ |= area;
}

QRect TSurface::TakeChangedArea() { return std::exchange(changed_, QRect()); }

void TSurface::Fill(QColor colour) {
  Touch(image_.rect());
  image_.fill(colour);
}

void TSurface::CopyRect(int dx, int dy, const TSurface& src, int sx, int sy, int w, int h,
                        TRop rop) {
  const auto cols = clipSpan(dx, sx, w, Width(), src.Width());
  const auto rows = clipSpan(dy, sy, h, Height(), src.Height());
  if (!cols || !rows) return;
  Touch(QRect(cols->Dst, rows->Dst, cols->Len, rows->Len));
  const bool sameImage = &src == this;
  // A copy within one surface reads the old pixels, however the areas overlap.
  const QImage source =
      sameImage ? image_.copy(cols->Src, rows->Src, cols->Len, rows->Len) : src.image_;
  const int fromX = sameImage ? 0 : cols->Src;
  const int fromY = sameImage ? 0 : rows->Src;
  // The line addresses are taken once: asking for each line checks for sharing every time.
  uchar* const outBits = image_.bits();
  const uchar* const inBits = source.constBits();
  const qsizetype outStride = image_.bytesPerLine();
  const qsizetype inStride = source.bytesPerLine();
  for (int i = 0; i < rows->Len; ++i) {
    const auto* in = reinterpret_cast<const QRgb*>(inBits + (fromY + i) * inStride) + fromX;
    auto* out = reinterpret_cast<QRgb*>(outBits + (rows->Dst + i) * outStride) + cols->Dst;
    copyRow(rop, out, in, cols->Len);
  }
}

void TSurface::FillClipped(int x, int y, int w, int h, QRgb value) {
  const QRect area = QRect(x, y, w, h) & image_.rect();
  Touch(area);
  for (int row = area.top(); row <= area.bottom(); ++row) {
    QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(row));
    std::fill(out + area.left(), out + area.left() + area.width(), value);
  }
}

void TSurface::Line(int x0, int y0, int x1, int y1, QColor colour, int width) {
  const int before = (width - 1) / 2;
  const QRgb value = colour.rgb() | kOpaque;
  if (y0 == y1) {
    FillClipped(std::min(x0, x1), y0 - before, std::abs(x1 - x0), width, value);
  } else if (x0 == x1) {
    FillClipped(x0 - before, std::min(y0, y1), width, std::abs(y1 - y0), value);
  }
}

void TSurface::Rectangle(int left, int top, int right, int bottom, QColor colour, int width) {
  const int before = (width - 1) / 2;
  const QRgb value = colour.rgb() | kOpaque;
  const int l = left - before;
  const int t = top - before;
  const int outerW = right - left - 1 + width;
  const int outerH = bottom - top - 1 + width;
  FillClipped(l, t, outerW, width, value);                   // top
  FillClipped(l, t + outerH - width, outerW, width, value);  // bottom
  FillClipped(l, t, width, outerH, value);                   // left
  FillClipped(l + outerW - width, t, width, outerH, value);  // right
}

}  // namespace qdro
