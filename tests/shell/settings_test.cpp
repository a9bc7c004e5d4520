/*
 * Tests how the shell's choices and window position are read from and written to an INI store.
 * Each test gets its own temporary folder and store from the fixture, and puts raw text into it.
 * It then checks what ReadSettings, ReadWindowPosition and KeepOnDesktop make of that text. Writes
 * go into a TStoreBatch, and they reach the store only when store.Write commits the batch.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "scores/chiffre.h"
#include "scores/hightable.h"
#include "shell/gametable.h"

namespace qdro {
namespace {

class SettingsTest : public ::testing::Test {
protected:
  // Declared before the store, so the folder exists when the store's initializer calls
  // dir.filePath; swapping the two members would build the store from an unconstructed folder.
  QTemporaryDir dir;
  TSettingsStore store{dir.filePath(QStringLiteral("store.ini"))};
  // Writes the raw text without any parsing, so the tests can feed the reader malformed values.
  void Put(const char* name, const char* text) {
    store.WriteString(QStringLiteral("common"), QString::fromLatin1(name),
                      QString::fromLatin1(text));
  }
};

TEST_F(SettingsTest, EmptyStoreGivesTheFirstStartChoices) {
  const TShellSettings s = ReadSettings(store);
  // -1 stands for no language chosen yet; it is kept as it is and is not clamped to a real
  // language.
  EXPECT_EQ(s.Language, -1);
  EXPECT_EQ(s.Mode, gmDevazo);
  EXPECT_EQ(s.Games.tmode, 2);
  EXPECT_EQ(s.Games.gmode, 2);
  EXPECT_EQ(s.Games.gcmode, 3);
  EXPECT_EQ(s.Games.imode, 6);
  EXPECT_EQ(s.Games.smode, 5);
  EXPECT_TRUE(s.Sound);
  EXPECT_TRUE(s.Music);
}

struct TStoredCase {
  const char* Name;
  const char* Text;
  // Where the value lands: a field of the choices, or else one of the board settings.
  int TShellSettings::*Plain;
  // Each case sets exactly one of Plain and Game; Game is used only when Plain is null.
  int TGameSettings::*Game;
  int Expected;
};

TEST_F(SettingsTest, StoredTextIsClampedOrFallsBackToTheDefault) {
  // From these cases, gcmode is clamped into 2..5 (9 gives 5, 1 gives 2) and imode into 4..7. Text
  // that is not a whole number, including "2.5" and the empty string, gives the default and not a
  // truncated value: smode "2.5" reads as 5, not 2.
  const TStoredCase cases[] = {
      {"gcmode", "9", nullptr, &TGameSettings::gcmode, 5},
      {"gcmode", "1", nullptr, &TGameSettings::gcmode, 2},
      {"tmode", "abc", nullptr, &TGameSettings::tmode, 2},
      {"tmode", "", nullptr, &TGameSettings::tmode, 2},
      {"tmode", "0", nullptr, &TGameSettings::tmode, 1},
      {"gmode", "4", nullptr, &TGameSettings::gmode, 4},
      {"imode", "-3", nullptr, &TGameSettings::imode, 4},
      {"imode", "77", nullptr, &TGameSettings::imode, 7},
      {"smode", "8", nullptr, &TGameSettings::smode, 8},
      {"smode", "2.5", nullptr, &TGameSettings::smode, 5},
      {"tongue", "1", &TShellSettings::Language, nullptr, 1},
      {"tongue", "x", &TShellSettings::Language, nullptr, -1},
      {"mode", "3", &TShellSettings::Mode, nullptr, 3},
      // Only four games exist: a mode from elsewhere must not index past them.
      {"mode", "9", &TShellSettings::Mode, nullptr, 3},
      {"mode", "-1", &TShellSettings::Mode, nullptr, 0},
  };
  for (const TStoredCase& c : cases) {
    Put(c.Name, c.Text);
    const TShellSettings s = ReadSettings(store);
    // Picks the field through the member pointer the case names, either in the shell choices or in
    // their Games part.
    const int got = c.Plain ? s.*c.Plain : s.Games.*c.Game;
    EXPECT_EQ(got, c.Expected) << c.Name << " = \"" << c.Text << '"';
    // Removing the value again leaves the next case reading a store that holds only its own value.
    store.DeleteValue(QStringLiteral("common"), QString::fromLatin1(c.Name));
  }
}

// Any nonzero integer counts as on, so "7" reads as true.
TEST_F(SettingsTest, SwitchesReadAsIntegers) {
  Put("sound", "0");
  Put("music", "7");
  const TShellSettings s = ReadSettings(store);
  EXPECT_FALSE(s.Sound);
  EXPECT_TRUE(s.Music);
}

TEST_F(SettingsTest, WrittenChoicesReadBackAndUnchosenLanguageIsKept) {
  TShellSettings s;
  s.Mode = gmZidav;
  // The brace order is tmode, gmode, gcmode, imode, smode, as the checks below confirm field by
  // field.
  s.Games = {3, 1, 5, 4, 8};
  s.Sound = false;
  s.Music = false;
  TStoreBatch batch;
  WriteSettings(batch, s);
  EXPECT_TRUE(store.Write(batch));
  const QString common = QStringLiteral("common");
  // Language was never set, yet it is still written, as its default "-1".
  EXPECT_EQ(store.ReadString(common, QStringLiteral("tongue"), QString()), QStringLiteral("-1"));
  EXPECT_EQ(store.ReadString(common, QStringLiteral("sound"), QString()), QStringLiteral("0"));
  // A second store opened on the same file shows that the values reached the file itself and not
  // only the first store object.
  const TShellSettings back = ReadSettings(TSettingsStore(store.FileName()));
  EXPECT_EQ(back.Language, -1);
  EXPECT_EQ(back.Mode, gmZidav);
  EXPECT_EQ(back.Games.tmode, 3);
  EXPECT_EQ(back.Games.gmode, 1);
  EXPECT_EQ(back.Games.gcmode, 5);
  EXPECT_EQ(back.Games.imode, 4);
  EXPECT_EQ(back.Games.smode, 8);
  EXPECT_FALSE(back.Sound);
  EXPECT_FALSE(back.Music);
}

// Only the fourth and fifth parts come back as the position. An oversized last part (99999999999)
// still counts as valid.
TEST_F(SettingsTest, WindowPositionNeedsSevenPartsStartingWith200) {
  const struct {
    const char* Text;
    bool Valid;
  } cases[] = {
      {"200,0,1,40,50,540,450", true},
      {"201,0,1,40,50,540,450", false},
      {"200,0,1,40,50,540", false},
      {"200,0,1,40,50,540,450,9", false},
      {"200,0,1,x,50,540,450", false},
      {"", false},
      {"200,0,1,40,50,540,99999999999", true},
  };
  for (const auto& c : cases) {
    store.WriteString(QStringLiteral("Common"), QStringLiteral("MainForm"),
                      QString::fromLatin1(c.Text));
    const auto pos = ReadWindowPosition(store);
    EXPECT_EQ(pos.has_value(), c.Valid) << c.Text;
    if (c.Valid) {
      EXPECT_EQ(*pos, QPoint(40, 50));
    }
  }
}

TEST_F(SettingsTest, SavedPositionDropsColourAndFontAndReadsBack) {
  store.WriteString(QStringLiteral("common"), QStringLiteral("MainFormColor"), QStringLiteral("1"));
  store.WriteString(QStringLiteral("common"), QStringLiteral("MainFormFont"), QStringLiteral("x"));
  TStoreBatch batch;
  // The stored edges are exclusive: 100 + 506 = 606 and 120 + 395 = 515. Writing the position also
  // removes MainFormColor and MainFormFont.
  WriteWindowPosition(batch, QRect(100, 120, 506, 395), false);
  store.Write(batch);
  EXPECT_EQ(store.ReadString(QStringLiteral("common"), QStringLiteral("MainForm"), QString()),
            QStringLiteral("200,0,1,100,120,606,515"));
  EXPECT_FALSE(store.ValueExists(QStringLiteral("Common"), QStringLiteral("MainFormColor")));
  EXPECT_FALSE(store.ValueExists(QStringLiteral("Common"), QStringLiteral("MainFormFont")));
  EXPECT_EQ(ReadWindowPosition(store), QPoint(100, 120));
}

// Positions near the integer limits come back within reach, so that the
// window's edges can be computed; the desktop check then brings it home.
TEST_F(SettingsTest, FarPositionsAreReadIntoASaneRange) {
  // x and y are clamped to ±(1 << 20) = ±1048576. KeepOnDesktop then pulls the window to 1024 −
  // 506 = 518 and 768 − 395 = 373, or to 0 from the negative side.
  const struct {
    const char* Text;
    QPoint Read;
    QPoint Kept;
  } cases[] = {
      {"200,0,1,2147483647,2147483647,0,0", {1 << 20, 1 << 20}, {518, 373}},
      {"200,0,1,-2147483648,-2147483648,0,0", {-(1 << 20), -(1 << 20)}, {0, 0}},
      {"200,0,1,2147483000,-5,0,0", {1 << 20, -5}, {518, 0}},
  };
  for (const auto& c : cases) {
    store.WriteString(QStringLiteral("Common"), QStringLiteral("MainForm"),
                      QString::fromLatin1(c.Text));
    const auto pos = ReadWindowPosition(store);
    ASSERT_TRUE(pos.has_value()) << c.Text;
    EXPECT_EQ(*pos, c.Read) << c.Text;
    EXPECT_EQ(KeepOnDesktop(QRect(*pos, QSize(506, 395)), QRect(0, 0, 1024, 768)).topLeft(), c.Kept)
        << c.Text;
  }
}

// Every table identifier of every game and board setting.
QStringList AllTables() {
  QStringList ids;
  for (int mode = 0; mode < kModeCount; ++mode) {
    const TGameRow& row = GameRow(mode);
    TGameSettings s;
    // A game without colour choices gives one identifier per board size. The colour loop also
    // tests row.Colours, so it runs only for games that have colours, with one identifier per size
    // and colour.
    for (int size = row.Size.Min; size <= row.Size.Max; ++size) {
      s.*row.Size.Value = size;
      if (!row.Colours) ids << Makehighstring(mode, s);
      for (int c = row.Colours.Min; row.Colours && c <= row.Colours.Max; ++c) {
        s.*row.Colours.Value = c;
        ids << Makehighstring(mode, s);
      }
    }
  }
  return ids;
}

// A stray quote or a line of junk in the middle of the file costs no score:
// every row stored before is there after a start and a close.
TEST_F(SettingsTest, DamagedLinesLoseNoScoreAtStartAndClose) {
  const TChiffre chiffre;
  std::map<QString, THighTable> stored;
  for (const QString& id : AllTables()) {
    THighTable& t = stored[id];
    for (int k = 0; k < THighTable::kRows; ++k) {
      t.Scores[k] = 900 - 100 * k;
      t.Names[k] = id + QStringLiteral(" player %1").arg(k);
    }
    t.Save(store, chiffre, id, QStringLiteral("Ann"));
  }
  // 28 is the number of tables the game rows give; a change to any game's size or colour range
  // changes this number.
  ASSERT_EQ(stored.size(), 28u);
  QFile file(store.FileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QList<QByteArray> lines = file.readAll().split('\n');
  file.close();
  // The junk goes two thirds of the way in, and the lone quote a third of the way into the list as
  // it is after that first insert.
  lines.insert(lines.size() * 2 / 3, QByteArrayLiteral("\x89\x00\"junk\xff[\x01"));
  lines.insert(lines.size() / 3, QByteArrayLiteral("\""));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(lines.join('\n'));
  file.close();

  // Opening a new store, reading the settings, then writing the settings and a position acts out
  // one start and one close of the program.
  TSettingsStore run(store.FileName());  // start
  const TShellSettings s = ReadSettings(run);
  TStoreBatch close;
  WriteSettings(close, s);
  WriteWindowPosition(close, QRect(307, 271, 506, 395), false);
  ASSERT_TRUE(run.Write(close));

  const TSettingsStore reread(store.FileName());
  for (const auto& [id, table] : stored) {
    const THighTable back = THighTable::Load(reread, chiffre, id);
    EXPECT_EQ(back.Scores, table.Scores) << id.toStdString();
    EXPECT_EQ(back.Names, table.Names) << id.toStdString();
  }
  // The player name handed to every Save survives the damaged file as well.
  EXPECT_EQ(ReadPlayerName(reread), QStringLiteral("Ann"));
}

TEST(KeepOnDesktop, ShiftsTheWindowBackOntoTheDesktop) {
  const QRect desk(0, 0, 1024, 768);
  const struct {
    QRect In;
    QPoint Out;
  } cases[] = {
      {{2000, 100, 506, 395}, {518, 100}},  // beyond the right edge: flush with it
      {{100, 700, 506, 395}, {100, 373}},
      {{-50, -20, 506, 395}, {0, 0}},
      {{10, 20, 506, 395}, {10, 20}},
      {{0, 0, 2000, 395}, {0, 0}},  // wider than the desktop: the left edge wins
  };
  // Right overshoot: 1024 − 506 = 518. Bottom overshoot: 768 − 395 = 373. Negative coordinates go
  // to 0.
  for (const auto& c : cases) EXPECT_EQ(KeepOnDesktop(c.In, desk).topLeft(), c.Out) << c.In.x();
  // A desktop at the far end of the coordinates: its edges overflow 32 bits.
  const QRect farDesk(2147483647 - 2000, 0, 1500, 768);
  // The far desk's right edge, 2147481647 + 1500, does not fit in 32 bits. The window still ends
  // flush with that edge, and the expected value is computed left to right so that it stays in
  // range.
  EXPECT_EQ(KeepOnDesktop(QRect(2147483647 - 900, 10, 506, 395), farDesk).topLeft(),
            QPoint(2147483647 - 2000 + 1500 - 506, 10));
}

}  // namespace
}  // namespace qdro
