#include "platform/settingsstore.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <vector>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A large store is read when the store is made and never again: reads come
// from memory, and a save of a file nobody else changed does not reread it.
TEST_F(SettingsStore, ReadsTheFileOnlyOnce) {
  QByteArray text = "[V1]\ncommon\\mode=2\n";
  for (int i = 0; i < 2000; ++i) text += "highscore\\x" + QByteArray::number(i) + "=row\n";
  writeFile(text);
  TSettingsStore store(ini());
  const int watch = inotify_init1(IN_NONBLOCK);
  ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(ini()).constData(), IN_OPEN), 0);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(store.ReadInteger("common", "mode", 0), 2);
    EXPECT_TRUE(store.ValueExists("highscore", "x1999"));
  }
  store.WriteInteger("common", "tmode", 3);
  alignas(inotify_event) char events[4096];
  int opens = 0;
  // The save's rename ends the watch with an event of its own.
  for (ssize_t n = read(watch, events, sizeof events), at = 0; at < n;) {
    const auto* e = reinterpret_cast<const inotify_event*>(events + at);
    opens += (e->mask & IN_OPEN) != 0;
    at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
  }
  close(watch);
  EXPECT_EQ(opens, 0) << "the store file was opened again";
  EXPECT_EQ(TSettingsStore(ini()).ReadString("highscore", "x1999", ""), "row");
}

// Two runs of the game share the store: a save keeps what the other saved
// after this one read the file.
TEST_F(SettingsStore, SaveKeepsWhatAnotherRunSavedMeanwhile) {
  TSettingsStore first(ini());
  TSettingsStore second(ini());
  first.WriteString("highscore", "t010", "first");
  second.WriteString("highscore", "i040", "second");
  first.WriteString("common", "mode", "1");
  const TSettingsStore reread(ini());
  EXPECT_EQ(reread.ReadString("highscore", "t010", ""), "first");
  EXPECT_EQ(reread.ReadString("highscore", "i040", ""), "second");
  EXPECT_EQ(reread.ReadString("common", "mode", ""), "1");
  EXPECT_EQ(first.ReadString("highscore", "i040", ""), "second");
}

// What a save killed half-way leaves beside the store goes at the next save:
// the save's complete copy and the lock's removal guards, and nothing else.
TEST_F(SettingsStore, SaveRemovesLeftoversOfKilledSaves) {
  const QDir dir(dir_.path());
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath("target");
  const QStringList leftovers = {"store.ini.AbCdEf", "store.ini.qWERTY", "store.ini.lock.rmlock",
                                 "store.ini.lock.rmlock.rmlock.rmlock"};
  const QStringList kept = {
      "store.ini.backup",       // a word a player may have chosen
      "store.ini.BACKUP",       //
      "store.ini.Broken",       //
      "store.ini.AbCdE",        // five letters
      "store.ini.AbCd3f",       // a digit
      "other.ini.AbCdEf",       // another file's
      "store.ini.lock",         // the lock itself is the lock's own business
      "store.ini.lock.rmlockx"  //
  };
  for (const QString& name : leftovers + kept) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[V1]\ncommon\\mode=3\n");
  }
  // Links and folders of those names stay, and so does what a link points to.
  ASSERT_TRUE(QFile(dir.filePath("store.ini.AbCdEf")).copy(target));
  ASSERT_TRUE(QFile::link(target, dir.filePath("store.ini.XyZwVu")));
  ASSERT_TRUE(QFile::link(target, dir.filePath("store.ini.lock.rmlock.rmlock")));
  ASSERT_TRUE(dir.mkdir("store.ini.QwErTy"));
  QFile::remove(dir.filePath("store.ini.lock"));  // a stale lock would only delay the save

  TSettingsStore(ini()).WriteInteger("common", "mode", 1);
  QStringList expected = kept;
  expected.removeAll("store.ini.lock");
  expected << "store.ini"
           << "store.ini.XyZwVu"
           << "store.ini.lock.rmlock.rmlock"
           << "store.ini.QwErTy";
  expected.sort();
  EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                          QDir::Name),
            expected);
  EXPECT_TRUE(QFile::exists(target));
}

struct TUnreadableCase {
  const char* What;
  void (*Make)(const QString& path);
};

// A store file that cannot be read whole is never written over: the first
// save renames it to a dated name beside the new file, whole, and says so
// once. Reading it never waits.
TEST_F(SettingsStore, UnreadableFileIsKeptAsideAtTheFirstSave) {
  const TUnreadableCase cases[] = {
      {"larger than the bound",
       [](const QString& path) {
         QFile f(path);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[V1]\ncommon\\mode=3\n");
         ASSERT_TRUE(f.resize(kMaxStoreBytes + 1));  // sparse: no disk used
       }},
      {"a FIFO",
       [](const QString& path) {
         ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
       }},
      {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
  };
  for (const TUnreadableCase& c : cases) {
    SCOPED_TRACE(c.What);
    QTemporaryDir dir;
    const QString path = dir.filePath("store.ini");
    c.Make(path);
    struct stat before {};
    ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);

    TSettingsStore store(path);
    EXPECT_FALSE(store.ValueExists("common", "mode"));
    std::vector<TStoreFailure> told;
    store.SetFailureHandler([&](const TStoreFailure& f) { told.push_back(f); });
    EXPECT_TRUE(store.Write(TStoreBatch()));
    store.WriteInteger("common", "tmode", 3);

    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Kind, TStoreFailure::KeptAside);
    EXPECT_EQ(told[0].File, path);
    EXPECT_TRUE(told[0].KeptAs.startsWith(path + ".unread-")) << told[0].KeptAs.toStdString();
    struct stat kept {};
    ASSERT_EQ(lstat(QFile::encodeName(told[0].KeptAs).constData(), &kept), 0);
    EXPECT_EQ(kept.st_ino, before.st_ino);
    EXPECT_EQ(kept.st_size, before.st_size);
    EXPECT_EQ(TSettingsStore(path).ReadInteger("common", "tmode", 0), 3);
  }
}

// The file QSettings names for the organisation and application.
TEST(SettingsStoreUser, LivesWhereQSettingsKeepsIt) {
  EXPECT_EQ(TSettingsStore().FileName(),
            QSettings(QSettings::IniFormat, QSettings::UserScope, "WobblixGames", "Quadrillo")
                .fileName());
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
