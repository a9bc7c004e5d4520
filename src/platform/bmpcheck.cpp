/*
 * Reads picture files, refusing BMPs whose headers promise more bytes than the file holds, and
 * decodes plain 24-bit BMPs straight into a QImage. ReadHeader turns the leading bytes into a
 * TBmpHeader, HoldsEveryRow compares that promise with the file's length, and both public
 * functions go through that path, the decoder only indexing rows once the check has passed.
 */
#include "platform/bmpcheck.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/regularfile.h"

namespace qdro {

namespace {

// BMP stores its numbers little-endian; the caller must make sure four bytes follow `at`, as
// ReadHeader does by checking the size first.
uint32_t U32(const QByteArray& b, int at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

uint16_t U16(const QByteArray& b, int at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

constexpr int kFileHeader = 14;
constexpr int kCoreHeader = 12;  // the oldest info header: 16-bit sizes
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

// What the headers of a BMP promise; nothing for a file too short to hold them.
struct TBmpHeader {
  uint32_t InfoSize = 0;
  // Held in 64 bits so that differences and products with the file length stay in range.
  int64_t PixelsAt = 0;
  int64_t Width = 0;
  int64_t Height = 0;
  bool TopDown = false;
  int64_t Bits = 0;
  uint32_t Compression = kRgb;
  int64_t ImageSize = 0;
};

std::optional<TBmpHeader> ReadHeader(const QByteArray& head) {
  if (head.size() < kFileHeader + kCoreHeader) return std::nullopt;
  TBmpHeader h;
  h.PixelsAt = U32(head, 10);
  h.InfoSize = U32(head, kFileHeader);
  // The core header has 16-bit unsigned sizes and no compression field, so Compression stays kRgb
  // and ImageSize stays 0.
  if (h.InfoSize == kCoreHeader) {
    h.Width = U16(head, 18);
    h.Height = U16(head, 20);
    h.Bits = U16(head, 24);
    return h;
  }
  // Any other info size is read with the 40-byte layout, which the head must then hold.
  if (head.size() < kFileHeader + 40) return std::nullopt;
  h.Width = static_cast<int32_t>(U32(head, 18));
  const int32_t height = static_cast<int32_t>(U32(head, 22));
  h.TopDown = height < 0;
  // Taken in 64 bits, so the most negative 32-bit height cannot overflow.
  h.Height = std::abs(int64_t{height});
  h.Bits = U16(head, 28);
  h.Compression = U32(head, 30);
  h.ImageSize = U32(head, 34);
  return h;
}

// Rows are padded to whole 32-bit words.
int64_t RowBytes(const TBmpHeader& h) { return (h.Width * h.Bits + 31) / 32 * 4; }

bool HoldsEveryRow(const TBmpHeader& h, int64_t length) {
  if (h.Width <= 0 || h.Height <= 0 || h.Bits == 0) return false;
  const int64_t room = length - h.PixelsAt;
  if (room <= 0) return false;
  if (h.Compression != kRgb && h.Compression != kBitFields) return h.ImageSize <= room;
  // Dividing keeps huge headers from overflowing the product.
  const int64_t rowBytes = RowBytes(h);
  // rowBytes is at least 4 here, since width and bits are positive; with room 100 and rowBytes 12,
  // at most 8 rows fit.
  return rowBytes <= room && h.Height <= room / rowBytes;
}

}  // namespace

std::optional<QByteArray> ReadPictureFile(const QString& path) {
  std::optional<QByteArray> file = ReadRegularFile(path, kLargestPictureFile);
  // Files that are missing, too large or not BMPs pass through unchanged.
  if (!file || !file->startsWith("BM")) return file;
  const std::optional<TBmpHeader> h = ReadHeader(*file);
  if (!h || !HoldsEveryRow(*h, file->size())) return std::nullopt;
  return file;
}

QImage ReadPlainBitmap(const QByteArray& file) {
  if (!file.startsWith("BM")) return {};
  const std::optional<TBmpHeader> h = ReadHeader(file);
  if (!h || h->InfoSize < 40 || h->Bits != 24 || h->Compression != kRgb) return {};
  if (!HoldsEveryRow(*h, file.size())) return {};
  QImage image(static_cast<int>(h->Width), static_cast<int>(h->Height), QImage::Format_RGB32);
  if (image.isNull()) return {};
  const auto* pixels = reinterpret_cast<const unsigned char*>(file.constData()) + h->PixelsAt;
  for (int y = 0; y < image.height(); ++y) {
    // Bottom-up files store the last row first: at height 4, image row 0 comes from stored row 3.
    const int stored = h->TopDown ? y : image.height() - 1 - y;
    const unsigned char* from = pixels + RowBytes(*h) * stored;
    auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Each pixel is stored blue, green, red.
    for (int x = 0; x < image.width(); ++x, from += 3) to[x] = qRgb(from[2], from[1], from[0]);
  }
  return image;
}

}  // namespace qdro
