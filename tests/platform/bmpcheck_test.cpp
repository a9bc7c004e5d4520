#include "platform/bmpcheck.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <functional>

#include "oddfiles.h"

namespace qdro {
namespace {

QByteArray Encoded(const char* format) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

void Put32(QByteArray& b, int at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// A bitmap is whole when its file holds every pixel row its header promises;
// headers with absurd sizes are refused without overflowing.
TEST(ReadPictureFile, ChecksBitmapsAgainstTheirHeader) {
  const QByteArray bmp = Encoded("BMP");
  ASSERT_TRUE(bmp.startsWith("BM"));
  const struct {
    const char* What;
    std::function<QByteArray()> Bytes;
    bool Whole;
  } cases[] = {
      {"as written", [&] { return QByteArray(bmp); }, true},
      {"one byte short", [&] { return bmp.left(bmp.size() - 1); }, false},
      {"headers only", [&] { return bmp.left(54); }, false},
      {"three bytes", [&] { return bmp.left(3); }, false},
      {"rows stored top down",
       [&] {
         QByteArray b = bmp;
         Put32(b, 22, static_cast<uint32_t>(-30));
         return b;
       },
       true},
      {"width near the limit",
       [&] {
         QByteArray b = bmp;
         Put32(b, 18, 0x7fffffff);
         return b;
       },
       false},
      {"height near the limit",
       [&] {
         QByteArray b = bmp;
         Put32(b, 22, 0x80000000);
         return b;
       },
       false},
      {"pixels said to start past the end",
       [&] {
         QByteArray b = bmp;
         Put32(b, 10, 0xffffffff);
         return b;
       },
       false},
      {"another picture format", [] { return Encoded("PNG"); }, true},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString path = dir.filePath(QStringLiteral("sheet.bmp"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.Bytes());
    f.close();
    EXPECT_EQ(ReadPictureFile(path).has_value(), c.Whole) << c.What;
  }
  EXPECT_FALSE(ReadPictureFile(dir.filePath(QStringLiteral("missing.bmp"))));
}

// What stands under a sheet's name but is no sheet is refused before it is
// read: nothing blocks, and nothing is read or decoded beyond the bound.
TEST(ReadPictureFile, RefusesWhatIsNoRegularFileOrTooLarge) {
  using namespace test;
  const struct {
    const char* What;
    std::function<bool(const QString&)> Make;
  } cases[] = {
      {"a FIFO without writer", MakeFifo},
      {"a link to /dev/zero", LinkToZero},
      // A whole bitmap by its header: 20000 x 20000 pixels, 1.2 GB.
      {"a sparse 1.2 GB bitmap",
       [](const QString& p) {
         const QByteArray head = BmpHeader(20000, 20000);
         return MakeSparse(p, head, 54 + qint64{60000} * 20000);
       }},
      {"a bitmap one byte over the bound",
       [](const QString& p) {
         return MakeSparse(p, BmpHeader(1024, 1024), kLargestPictureFile + 1);
       }},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const QString path = dir.filePath(QStringLiteral("b1.bmp"));
    ASSERT_TRUE(c.Make(path)) << c.What;
    EXPECT_FALSE(ReadPictureFile(path)) << c.What;
  }
  // The largest sheet a game uses is well inside the bound.
  const QString path = dir.filePath(QStringLiteral("b3.bmp"));
  const QByteArray head = BmpHeader(1014, 334);
  ASSERT_TRUE(MakeSparse(path, head, 54 + qint64{1014 * 3 + 2} * 334));
  EXPECT_TRUE(ReadPictureFile(path));
}

// A picture whose every pixel differs from its neighbours, so a row read from
// the wrong place, a lost padding byte or swapped channels all show.
QImage Probe(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * 7 + y * 11) % 256));
  return image;
}

QByteArray Written(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Stored bottom row first as written; flipped to top row first with a negative height.
QByteArray TopDown(const QImage& image) {
  QByteArray b = Written(image, "BMP");
  const int at = static_cast<int>(qFromLittleEndian<uint32_t>(b.constData() + 10));
  const int rowBytes = (image.width() * 3 + 3) / 4 * 4;
  QByteArray flipped = b.left(at);
  for (int y = image.height() - 1; y >= 0; --y) flipped += b.mid(at + y * rowBytes, rowBytes);
  Put32(flipped, 22, static_cast<uint32_t>(-image.height()));
  return flipped;
}

TEST(ReadPlainBitmap, DecodesEveryRowAndPadding) {
  for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(7, 5), QSize(8, 3)}) {
    const QImage probe = Probe(size.width(), size.height());
    EXPECT_EQ(ReadPlainBitmap(Written(probe, "BMP")), probe) << size.width() << " wide, bottom up";
    EXPECT_EQ(ReadPlainBitmap(TopDown(probe)), probe) << size.width() << " wide, top down";
  }
}

// Whatever the direct reader does not take is left to the general one.
TEST(ReadPlainBitmap, LeavesOtherPicturesToTheGeneralReader) {
  const QImage probe = Probe(7, 5);
  const QByteArray bmp = Written(probe, "BMP");
  // Header fields changed, with room enough for the rows they would promise.
  const auto patched = [&](int at, char value) {
    QByteArray b = bmp + QByteArray(qsizetype{probe.width()} * probe.height() * 4, '\0');
    b[at] = value;
    return b;
  };
  const struct {
    const char* What;
    QByteArray Bytes;
  } cases[] = {
      {"a PNG", Written(probe, "PNG")},
      {"32 bits a pixel", patched(28, 32)},
      {"run-length compressed", patched(30, 1)},
      {"a palette", Written(probe.convertToFormat(QImage::Format_Indexed8), "BMP")},
      {"one byte short", bmp.left(bmp.size() - 1)},
      {"headers cut off", bmp.left(20)},
      {"nothing", QByteArray()},
  };
  for (const auto& c : cases) EXPECT_TRUE(ReadPlainBitmap(c.Bytes).isNull()) << c.What;
}

}  // namespace
}  // namespace qdro
