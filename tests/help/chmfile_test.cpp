#include "platform/chmfile.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>

#include "damagedchm.h"
#include "oddfiles.h"

using namespace qdro;

namespace {

const QString kHelpFile = QStringLiteral(QDRO_HELP_FILE);

bool IsPage(const QString& object) { return object.endsWith(QStringLiteral(".html")); }

// The object a link or picture address of a page points to, and the anchor
// it names, if any; empty for addresses outside the file.
std::pair<QString, QString> Target(const QString& page, const QString& address) {
  const QUrl url = QUrl(QStringLiteral("chm:") + page).resolved(QUrl(address));
  if (url.scheme() != QStringLiteral("chm")) return {};
  return {url.path(), url.fragment()};
}

QStringList Addresses(const QString& html) {
  static const QRegularExpression attribute(QStringLiteral("(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                            QRegularExpression::CaseInsensitiveOption);
  QStringList found;
  for (const auto& m : attribute.globalMatch(html)) found.append(m.captured(1));
  return found;
}

bool HasAnchor(const QString& html, const QString& anchor) {
  return html.contains(QStringLiteral("id=\"%1\"").arg(anchor)) ||
         html.contains(QStringLiteral("name=\"%1\"").arg(anchor));
}

}  // namespace

TEST(ChmFile, ContextsLeadToTheStartPagesOfBothLanguages) {
  auto file = TChmFile::Open(kHelpFile);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->ContextTopic(1), QStringLiteral("/de/index.html"));
  EXPECT_EQ(file->ContextTopic(2), QStringLiteral("/en/index.html"));
  EXPECT_TRUE(file->ContextTopic(0).isEmpty());
  EXPECT_TRUE(file->ContextTopic(3).isEmpty());
}

// Nothing but a regular help file opens, and no open blocks (a hang here is
// the fault: ctest's time limit ends the run).
TEST(ChmFile, MissingForeignOrOddFilesDoNotOpen) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("fifo.chm"));
  const QString zero = dir.filePath(QStringLiteral("zero.chm"));
  ASSERT_TRUE(test::MakeFifo(fifo));
  ASSERT_TRUE(test::LinkToZero(zero));
  for (const QString& path : {QStringLiteral("/nonexistent/qdro.chm"),
                              QStringLiteral("/etc/hostname"), dir.path(), fifo, zero})
    EXPECT_FALSE(TChmFile::Open(path)) << path.toStdString();
}

// A directory entry claiming more than the file can hold costs that object
// only: it reads as empty, and every other page still reads.
TEST(ChmFile, AnImpossibleLengthLeavesOnlyThatObjectUnreadable) {
  QFile original(kHelpFile);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray chm = original.readAll();
  QTemporaryDir dir;
  for (const quint64 length : {quint64{1} << 40, ~quint64{0}}) {
    SCOPED_TRACE(length);
    const QString path = dir.filePath(QStringLiteral("damaged.chm"));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray bytes = test::WithObjectLength(chm, "/en/index.html", length);
    ASSERT_FALSE(bytes.isEmpty());
    damaged.write(bytes);
    damaged.close();
    auto file = TChmFile::Open(path);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Contains(QStringLiteral("/en/index.html")));
    EXPECT_TRUE(file->Retrieve(QStringLiteral("/en/index.html")).isEmpty());
    EXPECT_TRUE(file->Retrieve(QStringLiteral("/de/index.html")).contains("Quadrillo"));
    EXPECT_EQ(file->ContextTopic(1), QStringLiteral("/de/index.html"));
  }
}

// A directory or compressed section the help library cannot work with:
// chunks leading round in a circle keep every search or listing going for
// ever; an object in an unknown content section, or a reset interval that
// comes to no frame, makes it divide by zero; a frame size other than the one
// overflows its buffer; a window it cannot make leaves it a null pointer.
// Such a file does not open (a hang or a crash here is the fault).
TEST(ChmFile, ADirectoryOrCompressionTheLibraryCannotWorkWithDoesNotOpen) {
  QFile original(kHelpFile);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray chm = original.readAll();
  const QByteArray resetTable =
      "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
      "InstanceData/ResetTable";
  const QByteArray control = "::DataSpace/Storage/MSCompressed/ControlData";
  const struct {
    const char* What;
    QByteArray Bytes;
  } cases[] = {
      {"frame size 2^32 + 0x8000", test::WithStoredDword(chm, resetTable, 0x24, 1)},
      {"window of 16 frames and a half", test::WithStoredDword(chm, control, 16, 0x21)},
      {"window of nothing", test::WithStoredDword(chm, control, 16, 0)},
      {"no frame between resets", test::WithStoredDword(chm, control, 20, 0)},
      {"listing chunk naming itself the next", test::WithDirectoryLoop(chm, false)},
      {"index chunk leading to itself", test::WithDirectoryLoop(chm, true)},
      {"content section 120",
       test::WithEntryField(chm, resetTable, test::TEntryField::Section, 120)},
  };
  QTemporaryDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ASSERT_FALSE(c.Bytes.isEmpty());
    const QString path = dir.filePath(QStringLiteral("damaged.chm"));
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(c.Bytes);
    damaged.close();
    EXPECT_FALSE(TChmFile::Open(path));
  }
}

// Follows every link from both start pages: each page, picture and style sheet
// named is in the file, each anchor is on its page, and nothing stored but the
// contents and index tables is left that cannot be reached.
TEST(ChmFile, EveryLinkAndPictureResolvesAndEveryPageIsReachable) {
  auto file = TChmFile::Open(kHelpFile);
  ASSERT_TRUE(file);
  const QStringList objects = file->Objects();
  std::deque<QString> queue{QStringLiteral("/de/index.html"), QStringLiteral("/en/index.html")};
  QSet<QString> seen(queue.begin(), queue.end());
  int pictures = 0;
  while (!queue.empty()) {
    const QString page = queue.front();
    queue.pop_front();
    const QString html = QString::fromUtf8(file->Retrieve(page));
    ASSERT_FALSE(html.isEmpty()) << page.toStdString();
    for (const QString& address : Addresses(html)) {
      const auto [object, anchor] = Target(page, address);
      if (object.isEmpty()) continue;
      ASSERT_TRUE(file->Contains(object)) << page.toStdString() << " -> " << address.toStdString();
      EXPECT_FALSE(file->Retrieve(object).isEmpty()) << object.toStdString();
      if (!anchor.isEmpty()) {
        EXPECT_TRUE(HasAnchor(QString::fromUtf8(file->Retrieve(object)), anchor))
            << page.toStdString() << " -> " << address.toStdString();
      }
      if (object.endsWith(QStringLiteral(".png"))) ++pictures;
      if (seen.contains(object)) continue;
      seen.insert(object);
      if (IsPage(object)) queue.push_back(object);
    }
  }
  EXPECT_GT(pictures, 0);
  for (const QString& object : objects)
    if (!object.endsWith(QStringLiteral(".hhc")) && !object.endsWith(QStringLiteral(".hhk")) &&
        !object.startsWith(QStringLiteral("/_#_"))) {  // the compiler's own note
      EXPECT_TRUE(seen.contains(object)) << object.toStdString() << " is not linked";
    }
}

// Each German page has its English counterpart and back, so the language
// links never lead nowhere.
TEST(ChmFile, BothLanguagesHaveTheSameNumberOfPages) {
  auto file = TChmFile::Open(kHelpFile);
  ASSERT_TRUE(file);
  int german = 0;
  int english = 0;
  for (const QString& object : file->Objects()) {
    if (!IsPage(object)) continue;
    if (object.startsWith(QStringLiteral("/de/"))) ++german;
    if (object.startsWith(QStringLiteral("/en/"))) ++english;
  }
  EXPECT_GT(german, 1);
  EXPECT_EQ(german, english);
}
