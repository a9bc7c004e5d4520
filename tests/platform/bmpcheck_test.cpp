#include "platform/bmpcheck.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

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
TEST(PictureFileIsWhole, ChecksBitmapsAgainstTheirHeader) {
  const QByteArray bmp = Encoded("BMP");
  ASSERT_TRUE(bmp.startsWith("BM"));
  const struct {
    const char* What;
    std::function<QByteArray()> Bytes;
    bool Whole;
  } cases[] = {
      {"as written", [&] { return bmp; }, true},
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
    EXPECT_EQ(PictureFileIsWhole(path), c.Whole) << c.What;
  }
  EXPECT_FALSE(PictureFileIsWhole(dir.filePath(QStringLiteral("missing.bmp"))));
}

}  // namespace
}  // namespace qdro
