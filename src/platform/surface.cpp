#include "platform/surface.h"

#include <QRect>
#include <algorithm>
#include <cstring>

namespace qdro {

namespace {

constexpr QRgb kOpaque = 0xff000000u;

QRgb combine(TRop rop, QRgb src, QRgb dst) {
  switch (rop) {
    case TRop::Copy: return src;
    case TRop::And: return (src & dst) | kOpaque;
    case TRop::Or: return (src | dst) | kOpaque;
    case TRop::NotOr: return ~(src | dst) | kOpaque;
  }
  return src;
}

}  // namespace

TSurface::TSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) {
  image_.fill(Qt::black);
}

TSurface::TSurface(const QImage& image) : image_(image.convertToFormat(QImage::Format_RGB32)) {}

bool TSurface::LoadFromFile(const QString& path) {
  QImage loaded;
  if (!loaded.load(path)) return false;
  image_ = loaded.convertToFormat(QImage::Format_RGB32);
  return !image_.isNull();
}

QRgb TSurface::Pixel(int x, int y) const {
  return image_.pixel(x, y);
}

void TSurface::Fill(QColor colour) {
  image_.fill(colour);
}

void TSurface::CopyRect(int dx, int dy, const TSurface& src, int sx, int sy, int w, int h,
                        TRop rop) {
  // Clip against the source, then against the destination, moving both origins together.
  const QRect want(sx, sy, w, h);
  const QRect fromSrc = want & src.image_.rect();
  const QRect placed = fromSrc.translated(dx - sx, dy - sy) & image_.rect();
  if (placed.isEmpty()) return;
  const int offX = sx - dx;
  const int offY = sy - dy;
  const bool sameImage = &src == this;
  const QImage source = sameImage ? image_.copy(placed.translated(offX, offY)) : QImage();
  for (int y = placed.top(); y <= placed.bottom(); ++y) {
    const QRgb* in = sameImage
        ? reinterpret_cast<const QRgb*>(source.constScanLine(y - placed.top()))
        : reinterpret_cast<const QRgb*>(src.image_.constScanLine(y + offY)) + placed.left() + offX;
    QRgb* out = reinterpret_cast<QRgb*>(image_.scanLine(y)) + placed.left();
    if (rop == TRop::Copy) {
      std::memcpy(out, in, sizeof(QRgb) * placed.width());
      continue;
    }
    for (int i = 0; i < placed.width(); ++i) out[i] = combine(rop, in[i], out[i]);
  }
}

void TSurface::FillClipped(int x, int y, int w, int h, QRgb value) {
  const QRect area = QRect(x, y, w, h) & image_.rect();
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
  FillClipped(l, t, outerW, width, value);                    // top
  FillClipped(l, t + outerH - width, outerW, width, value);   // bottom
  FillClipped(l, t, width, outerH, value);                    // left
  FillClipped(l + outerW - width, t, width, outerH, value);   // right
}

}  // namespace qdro
