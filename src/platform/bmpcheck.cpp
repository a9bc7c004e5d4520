#include "platform/bmpcheck.h"

#include <QFile>
#include <cstdint>
#include <cstdlib>

namespace qdro {

namespace {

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

}  // namespace

bool PictureFileIsWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(kFileHeader + 40);
  if (!head.startsWith("BM")) return true;
  if (head.size() < kFileHeader + kCoreHeader) return false;
  const int64_t length = file.size();
  const int64_t pixelsAt = U32(head, 10);
  const uint32_t infoSize = U32(head, kFileHeader);
  int64_t width = 0;
  int64_t height = 0;
  int64_t bits = 0;
  uint32_t compression = kRgb;
  int64_t imageSize = 0;
  if (infoSize == kCoreHeader) {
    width = U16(head, 18);
    height = U16(head, 20);
    bits = U16(head, 24);
  } else {
    if (head.size() < kFileHeader + 40) return false;
    width = static_cast<int32_t>(U32(head, 18));
    height = std::abs(int64_t{static_cast<int32_t>(U32(head, 22))});
    bits = U16(head, 28);
    compression = U32(head, 30);
    imageSize = U32(head, 34);
  }
  if (width <= 0 || height <= 0 || bits == 0) return false;
  const int64_t room = length - pixelsAt;
  if (room <= 0) return false;
  if (compression != kRgb && compression != kBitFields) return imageSize <= room;
  // Rows are padded to whole 32-bit words; dividing keeps huge headers from
  // overflowing the product.
  const int64_t rowBytes = (width * bits + 31) / 32 * 4;
  return rowBytes <= room && height <= room / rowBytes;
}

}  // namespace qdro
