#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>

namespace qdro {

// How a rectangle copy combines source and destination pixels.
enum class TRop {
  Copy,   // destination := source
  And,    // destination := source AND destination (cut-out masks)
  Or,     // destination := source OR destination (sprites over a cut-out)
  NotOr,  // destination := NOT (source OR destination)
};

// A pixel surface: the board canvas, the off-screen buffer, a tile sheet.
// Always 32-bit RGB, so raster ops work on plain pixel values and copies never
// convert. Pen drawing covers exactly the pixels the game's artwork was laid out
// for (see Line and Rectangle), not what QPainter's own pen model would cover.
class TSurface {
public:
  TSurface() = default;
  TSurface(int width, int height);  // filled black
  explicit TSurface(const QImage& image);

  // Reads a picture file (BMP or any format Qt reads); false leaves the surface
  // as it was, and so does a file that is not whole or too large (bmpcheck.h).
  bool LoadFromFile(const QString& path);

  bool IsNull() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  QRgb Pixel(int x, int y) const;
  void Fill(QColor colour);

  // Copies the w x h rectangle at (sx, sy) of src to (dx, dy). Parts that lie
  // outside either surface are dropped, so any rectangle is safe to pass.
  void CopyRect(int dx, int dy, const TSurface& src, int sx, int sy, int w, int h,
                TRop rop = TRop::Copy);

  // A horizontal or vertical line from the smaller to the larger coordinate,
  // the larger one excluded. A pen of width w covers (w - 1) / 2 pixels before the line and the
  // rest after it (left/above first).
  void Line(int x0, int y0, int x1, int y1, QColor colour, int width);

  // The outline of the rectangle (left, top)-(right, bottom), right and bottom
  // excluded, with the pen centred on the outermost pixels inside it as Line does.
  void Rectangle(int left, int top, int right, int bottom, QColor colour, int width);

  const QImage& Image() const { return image_; }
  // Writable access counts as a change of the whole surface.
  QImage& Image() {
    Touch(image_.rect());
    return image_;
  }
  // Grows with every change of the pixels.
  uint64_t Changes() const { return changes_; }
  // The area changed since the last call (empty if none), so that a view
  // repaints only what is new: an animation changes a cell or two at a time.
  QRect TakeChangedArea();

private:
  void Touch(const QRect& area);
  void FillClipped(int x, int y, int w, int h, QRgb value);

  QImage image_;
  uint64_t changes_ = 0;
  QRect changed_;
};

}  // namespace qdro
