#include "platform/settingsstore.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace qdro {
namespace {

class SettingsStore : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString ini() const { return dir_.filePath("store.ini"); }
  void writeFile(const QByteArray& text) {
    QFile f(ini());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  QTemporaryDir dir_;
};

TEST_F(SettingsStore, MissingSectionOrValueGivesTheDefault) {
  TSettingsStore store(ini());
  EXPECT_EQ(store.ReadString("common", "tongue", "x"), "x");
  EXPECT_EQ(store.ReadInteger("common", "tongue", -1), -1);
  store.WriteInteger("common", "mode", 2);
  EXPECT_EQ(store.ReadInteger("common", "tmode", 2), 2);
  EXPECT_EQ(store.ReadInteger("highscore", "mode", 7), 7);
  EXPECT_FALSE(store.ValueExists("common", "tmode"));
  EXPECT_TRUE(store.ValueExists("common", "mode"));
}

struct TTextCase {
  const char* Stored;
  int Integer;  // read with default 42
  bool Bool;    // read with default true
};

TEST_F(SettingsStore, TextReadsAsIntegerOrDefault) {
  const TTextCase cases[] = {
      {"5", 5, true},    {"-1", -1, true},          {"0", 0, false}, {"1", 1, true},
      {"7", 7, true},    {"abc", 42, true},         {"", 42, true},  {"12abc", 42, true},
      {"1.5", 42, true}, {"99999999999", 42, true},
  };
  TSettingsStore store(ini());
  for (const auto& c : cases) {
    store.WriteString("common", "v", c.Stored);
    EXPECT_EQ(store.ReadString("common", "v", "default"), c.Stored);
    EXPECT_EQ(store.ReadInteger("common", "v", 42), c.Integer) << '"' << c.Stored << '"';
    EXPECT_EQ(store.ReadBool("common", "v", true), c.Bool) << '"' << c.Stored << '"';
  }
  store.WriteString("common", "v", "abc");
  EXPECT_FALSE(store.ReadBool("common", "v", false));
}

TEST_F(SettingsStore, WritesIntegersAndBoolsAsDecimalText) {
  TSettingsStore store(ini());
  store.WriteInteger("common", "tongue", -1);
  store.WriteBool("common", "sound", true);
  store.WriteBool("common", "music", false);
  EXPECT_EQ(store.ReadString("common", "tongue", ""), "-1");
  EXPECT_EQ(store.ReadString("common", "sound", ""), "1");
  EXPECT_EQ(store.ReadString("common", "music", ""), "0");
}

TEST_F(SettingsStore, SectionNamesIgnoreCase) {
  TSettingsStore store(ini());
  store.WriteString("common", "mode", "3");
  store.WriteString("Common", "MainForm", "200,0,1,10,20,30,40");
  EXPECT_EQ(store.ReadString("COMMON", "mode", ""), "3");
  EXPECT_EQ(store.ReadString("common", "MainForm", ""), "200,0,1,10,20,30,40");
  store.WriteString("COMMON", "mode", "1");
  EXPECT_EQ(store.ReadString("Common", "mode", ""), "1");
}

TEST_F(SettingsStore, ValuesSurviveAReopen) {
  {
    TSettingsStore first(ini());
    first.WriteString("common", "gcmode", "5");
    first.WriteString("Common", "MainForm", "200,0,1,10,20,30,40");
    first.WriteString("highscore", "name", "Ann, the \"best\" = 1; #2");
  }
  // What reached the disk, not only what this process remembers.
  QFile file(ini());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().contains("gcmode=5"));
  const TSettingsStore second(ini());
  EXPECT_EQ(second.ReadInteger("common", "gcmode", 3), 5);
  EXPECT_EQ(second.ReadString("common", "MainForm", ""), "200,0,1,10,20,30,40");
  EXPECT_EQ(second.ReadString("highscore", "name", ""), "Ann, the \"best\" = 1; #2");
}

// A player may edit the file by hand and leave a list unquoted.
TEST_F(SettingsStore, HandEditedUnquotedCommasReadAsTheWholeText) {
  writeFile("[V1]\ncommon\\MainForm=200,2,1,50,60,560,460\ncommon\\mode=1\n");
  const TSettingsStore store(ini());
  EXPECT_EQ(store.ReadString("Common", "MainForm", ""), "200,2,1,50,60,560,460");
  EXPECT_EQ(store.ReadInteger("common", "mode", 0), 1);
}

TEST_F(SettingsStore, DeleteValueRemovesOnlyThatValue) {
  TSettingsStore store(ini());
  store.WriteString("Common", "MainForm", "200,0,1,10,20,30,40");
  store.WriteString("Common", "MainFormColor", "red");
  store.DeleteValue("common", "MainFormColor");
  store.DeleteValue("common", "MainFormFont");  // absent: nothing happens
  EXPECT_FALSE(store.ValueExists("Common", "MainFormColor"));
  EXPECT_EQ(store.ReadString("Common", "MainFormColor", "none"), "none");
  EXPECT_EQ(store.ReadString("Common", "MainForm", ""), "200,0,1,10,20,30,40");
}

TEST_F(SettingsStore, ManyWritesLeaveOneWholeFile) {
  TSettingsStore store(ini());
  for (int i = 0; i < 200; ++i) {
    store.WriteInteger("highscore", QString("row%1").arg(i % 20), i);
    store.WriteBool("common", "sound", i % 2);
  }
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"store.ini"});
  QSettings raw(ini(), QSettings::IniFormat);
  EXPECT_EQ(raw.status(), QSettings::NoError);
  EXPECT_EQ(raw.allKeys().size(), 21);
  EXPECT_EQ(TSettingsStore(ini()).ReadInteger("highscore", "row19", 0), 199);
}

TEST(SettingsStoreUser, LivesUnderTheUsersConfigFolder) {
  TSettingsStore store;
  store.WriteInteger("common", "mode", 2);
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  ASSERT_FALSE(config.isEmpty());
  EXPECT_TRUE(store.FileName().startsWith(config + "/WobblixGames/"))
      << store.FileName().toStdString();
  EXPECT_TRUE(QFile::exists(store.FileName()));
  EXPECT_EQ(TSettingsStore().ReadInteger("common", "mode", 0), 2);
}

}  // namespace
}  // namespace qdro
