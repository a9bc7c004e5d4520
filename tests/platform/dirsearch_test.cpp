/*
 * Tests TDirSearch as a stateful cursor. FindFirst opens a folder with a wildcard pattern and
 * stops at the first match, FindNext moves on until it returns false, and Name gives the current
 * match. The tests expect matches in name order without regard to case, files only, hidden names
 * included, and a fresh start on each FindFirst. A missing folder, or a search that was never
 * started, finds nothing.
 */
#include "platform/dirsearch.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qdro {
namespace {

// Calls FindFirst, then FindNext until it fails, so Name is read only after a successful find; the
// list is empty when FindFirst fails.
QStringList collect(TDirSearch& search, const QString& dir, const QString& pattern) {
  QStringList names;
  if (!search.FindFirst(dir, pattern)) return names;
  do names << search.Name();
  while (search.FindNext());
  return names;
}

class DirSearch : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  void touch(const QString& name) {
    QFile f(dir_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString path() const { return dir_.path(); }

  QTemporaryDir dir_;
  TDirSearch search_;
};

TEST_F(DirSearch, VisitsEveryMatchOnceInNameOrder) {
  for (const char* name : {"c.mid", "a.mid", "d.MID", "b.mid", "notes.txt", "mid", ".hidden.mid"})
    touch(name);
  ASSERT_TRUE(QDir(path()).mkdir("dir.mid"));
  // The folder dir.mid and the files notes.txt and mid are left out. .hidden.mid comes first
  // because "." sorts before letters, and d.MID matches despite its case.
  EXPECT_EQ(collect(search_, path(), "*.mid"),
            (QStringList{".hidden.mid", "a.mid", "b.mid", "c.mid", "d.MID"}));
  EXPECT_EQ(search_.Name(), "d.MID") << "the end of the search keeps the last name";
  EXPECT_FALSE(search_.FindNext());
}

TEST_F(DirSearch, MatchesWildcardsLikeTheFileSystemSearch) {
  for (const char* name :
       {"a.mid", "ab.mid", "a.midi", "x.mid.bak", "tune-1.Mid", "tune-22.mid", "*.mid"}) {
    touch(name);
  }
  const struct {
    const char* Pattern;
    QStringList Names;
  } cases[] = {
      {"*.mid", {"*.mid", "a.mid", "ab.mid", "tune-1.Mid", "tune-22.mid"}},
      {"?.mid", {"*.mid", "a.mid"}},
      {"tune-*.MID", {"tune-1.Mid", "tune-22.mid"}},
      {"*i*", {"*.mid", "a.mid", "a.midi", "ab.mid", "tune-1.Mid", "tune-22.mid", "x.mid.bak"}},
      {"a*mid*", {"a.mid", "a.midi", "ab.mid"}},
      {"*", {"*.mid", "a.mid", "a.midi", "ab.mid", "tune-1.Mid", "tune-22.mid", "x.mid.bak"}},
      {"*.", {}},
      {"a.mid?", {"a.midi"}},
  };
  for (const auto& c : cases) EXPECT_EQ(collect(search_, path(), c.Pattern), c.Names) << c.Pattern;
}

TEST_F(DirSearch, StartsAgainFromTheFirstName) {
  for (const char* name : {"one.mid", "two.mid"}) touch(name);
  ASSERT_TRUE(search_.FindFirst(path(), "*.mid"));
  ASSERT_TRUE(search_.FindNext());
  ASSERT_FALSE(search_.FindNext());
  ASSERT_TRUE(search_.FindFirst(path(), "*.mid"));
  EXPECT_EQ(search_.Name(), "one.mid");
}

TEST_F(DirSearch, FindsNothingWhereNothingMatches) {
  touch("song.wav");
  const QString places[] = {path(), path() + "/missing"};
  for (const QString& dir : places) {
    EXPECT_FALSE(search_.FindFirst(dir, "*.mid")) << dir.toStdString();
    EXPECT_FALSE(search_.FindNext());
  }
  TDirSearch fresh;
  EXPECT_FALSE(fresh.FindNext());
}

}  // namespace
}  // namespace qdro
