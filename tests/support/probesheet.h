#pragma once

#include <QImage>
#include <QPoint>

#include "platform/surface.h"

namespace qdro {

// The colour that stands for sheet position (x, y). Bit 7 of blue keeps it from
// being black or white, leaving those to pens and raster-op masks.
inline QRgb ProbeColour(int x, int y) {
  return qRgb(x & 0xff, y & 0xff, 0x80 | (x >> 8) | ((y >> 8) << 2));
}

// A tile sheet whose every pixel encodes its own sheet position, so any canvas
// pixel tells which sheet pixel was copied there.
inline TSurface ProbeSheet(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) line[x] = ProbeColour(x, y);
  }
  return TSurface(image);
}

// The sheet position a pixel was copied from, or (-1, -1) for one not from the sheet.
inline QPoint SheetPos(QRgb p) {
  if ((qBlue(p) & 0x80) == 0) return {-1, -1};
  return {qRed(p) | ((qBlue(p) & 3) << 8), qGreen(p) | (((qBlue(p) >> 2) & 1) << 8)};
}

// The sheet position a w x h block of the canvas was copied from in one piece,
// or (-1, -1) when the block is not one unbroken copy.
inline QPoint BlockSource(const TSurface& canvas, int x, int y, int w, int h) {
  const QPoint origin = SheetPos(canvas.Pixel(x, y));
  for (int dy = 0; dy < h; ++dy) {
    for (int dx = 0; dx < w; ++dx) {
      if (SheetPos(canvas.Pixel(x + dx, y + dy)) != origin + QPoint(dx, dy)) return {-1, -1};
    }
  }
  return origin;
}

}  // namespace qdro
