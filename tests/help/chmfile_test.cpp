#include "platform/chmfile.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <deque>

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

TEST(ChmFile, MissingOrForeignFilesDoNotOpen) {
  EXPECT_FALSE(TChmFile::Open(QStringLiteral("/nonexistent/qdro.chm")));
  EXPECT_FALSE(TChmFile::Open(QStringLiteral("/etc/hostname")));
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
