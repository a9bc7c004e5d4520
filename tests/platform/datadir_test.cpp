/*
 * Tests where ProgramDataDir looks for the tile sheets, given a program folder, inside a scratch
 * root. Sheets beside the program win, even next to an installed data folder. Otherwise the
 * installed data folder under the program folder is used, and it is also the answer when it exists
 * but holds no sheets. With neither, the program's own folder is named. Every answer is a cleaned
 * path ending in "/".
 */
#include "platform/datadir.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qdro {
namespace {

// A scratch tree with a build folder and an installation side by side.
class DataDir : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(root_.isValid()); }
  QString Make(const QString& dir) {
    const QString path = root_.filePath(dir);
    EXPECT_TRUE(QDir().mkpath(path));
    return QDir::cleanPath(path);
  }
  void Touch(const QString& file) {
    QFile f(root_.filePath(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The installed data folder of an installation whose program folder is prefix/bin.
  QString InstalledData(const QString& prefix) {
    // QDRO_INSTALLED_DATA is a string literal joined at compile time, and cleanPath folds any ".."
    // in it, so this matches the cleaned path the tests expect.
    return QDir::cleanPath(root_.filePath(prefix + "/bin/" QDRO_INSTALLED_DATA));
  }

  QTemporaryDir root_;
};

TEST_F(DataDir, BuildFolderUsesTheSheetsBesideTheProgram) {
  const QString bin = Make("build/bin");
  Touch("build/bin/b3.bmp");
  const QString installed = InstalledData("build");
  // Make takes a path relative to the root, so the absolute installed folder is turned back into a
  // relative one first.
  Make(QDir(root_.path()).relativeFilePath(installed));
  EXPECT_EQ(ProgramDataDir(bin), bin + '/') << "even beside an installed data folder";
}

TEST_F(DataDir, InstallationFindsItsDataRelativeToTheProgram) {
  const QString bin = Make("moved/prefix/bin");
  const QString data = InstalledData("moved/prefix");
  Make(QDir(root_.path()).relativeFilePath(data));
  Touch(QDir(root_.path()).relativeFilePath(data) + "/b2.bmp");
  EXPECT_EQ(ProgramDataDir(bin), data + '/');
  EXPECT_EQ(ProgramDataDir(bin + "/"), data + '/') << "a trailing separator changes nothing";
  EXPECT_FALSE(ProgramDataDir(bin).contains("..")) << "the path is cleaned for messages";
}

TEST_F(DataDir, WithoutSheetsTheLikelierPlaceIsNamed) {
  const QString bare = Make("bare/bin");
  EXPECT_EQ(ProgramDataDir(bare), bare + '/') << "no installation: the program's own folder";
  const QString bin = Make("empty/bin");
  const QString data = InstalledData("empty");
  Make(QDir(root_.path()).relativeFilePath(data));
  EXPECT_EQ(ProgramDataDir(bin), data + '/') << "an installation whose sheets are missing";
}

}  // namespace
}  // namespace qdro
