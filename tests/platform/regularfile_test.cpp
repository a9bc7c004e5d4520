#include "platform/regularfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "oddfiles.h"

namespace qdro {
namespace {

using test::LinkToZero;
using test::MakeFifo;
using test::MakeSparse;

class RegularFileTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  bool Write(const QString& path, const QByteArray& bytes) const {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
};

// Only a regular file within the bound is read; every other kind of file
// counts as missing, and none of them blocks or reads without end (a hang here
// is the fault: ctest's time limit ends the run).
TEST_F(RegularFileTest, ReadsOnlyRegularFilesWithinTheBound) {
  const qint64 bound = 100;
  const struct {
    const char* What;
    std::function<bool(const QString&)> Make;
    std::optional<QByteArray> Read;
  } cases[] = {
      {"regular", [&](const QString& p) { return Write(p, "tune"); }, QByteArray("tune")},
      {"empty", [&](const QString& p) { return Write(p, {}); }, QByteArray()},
      {"exactly the bound", [&](const QString& p) { return Write(p, QByteArray(bound, 'x')); },
       QByteArray(bound, 'x')},
      {"a link to a regular file",
       [&](const QString& p) {
         return Write(Path("target"), "via link") &&
                ::symlink(QFile::encodeName(Path("target")).constData(),
                          QFile::encodeName(p).constData()) == 0;
       },
       QByteArray("via link")},
      {"one byte over the bound",
       [&](const QString& p) { return Write(p, QByteArray(bound + 1, 'x')); }, std::nullopt},
      {"sparse, 2.5 GB", [](const QString& p) { return MakeSparse(p, "MThd", 2'500'000'000); },
       std::nullopt},
      {"a FIFO without writer", MakeFifo, std::nullopt},
      {"a link to /dev/zero", LinkToZero, std::nullopt},
      {"a folder", [](const QString& p) { return QDir().mkdir(p); }, std::nullopt},
      {"missing", [](const QString&) { return true; }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const QString path = dir.filePath(QString::number(&c - cases));
    ASSERT_TRUE(c.Make(path));
    EXPECT_EQ(ReadRegularFile(path, bound), c.Read);
  }
}

// The name handed to libraries that open by name reaches the file that was
// checked, even once a FIFO has taken its place under the original name.
TEST_F(RegularFileTest, ReopenNameKeepsToTheCheckedFile) {
  const QString path = Path("qdro.chm");
  ASSERT_TRUE(Write(path, "checked"));
  const TRegularFile file(path);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Size(), 7);
  ASSERT_TRUE(MakeFifo(Path("fifo")));
  ASSERT_EQ(
      ::rename(QFile::encodeName(Path("fifo")).constData(), QFile::encodeName(path).constData()),
      0);
  const int fd = ::open(file.ReopenName().constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  char bytes[16] = {};
  EXPECT_EQ(::read(fd, bytes, sizeof bytes), 7);
  ::close(fd);
  EXPECT_STREQ(bytes, "checked");
}

}  // namespace
}  // namespace qdro
