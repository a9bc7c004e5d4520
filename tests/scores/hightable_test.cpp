/*
 * Tests the high-score table: how a table identifier is built from the game mode and its settings,
 * where `Insert` places a result, and how `Save` and `Load` move rows through a `TSettingsStore`
 * with each row encoded by `TChiffre`. Each row is kept under the identifier followed by its row
 * index. Rows that are missing or malformed come back as empty rows holding the default name and
 * score 0.
 */
#include "scores/hightable.h"
#include "shell/frame.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/settingsstore.h"
#include "qstringprint.h"
#include "scores/chiffre.h"

namespace qdro {
namespace {

// Names the rows "old0" to "old4" so that, after an `Insert`, each shifted row can be traced back
// to where it started.
THighTable TableOf(std::array<int32_t, 5> scores) {
  THighTable t;
  for (int k = 0; k < 5; ++k) {
    t.Scores[k] = scores[k];
    t.Names[k] = QStringLiteral("old%1").arg(k);
  }
  return t;
}

TEST(Makehighstring, IdentifiesGameAndSetting) {
  struct Case {
    int mode, tmode, gmode, gcmode, imode, smode;
    const char* id;
  };
  // Within each mode letter, the cases change only the setting that mode reads: tmode for "t",
  // imode for "i" and smode for "s". The "g" cases vary both gmode and gcmode.
  const Case cases[] = {
      {0, 1, 2, 3, 6, 5, "t01"}, {0, 3, 2, 3, 6, 5, "t03"}, {1, 2, 1, 2, 6, 5, "g06"},
      {1, 2, 1, 3, 6, 5, "g07"}, {1, 2, 4, 5, 6, 5, "g21"}, {2, 2, 2, 3, 4, 5, "i04"},
      {2, 2, 2, 3, 7, 5, "i07"}, {3, 2, 2, 3, 6, 8, "s08"},
  };
  for (const Case& c : cases) {
    const TGameSettings s{c.tmode, c.gmode, c.gcmode, c.imode, c.smode};
    EXPECT_EQ(Makehighstring(c.mode, s), QLatin1String(c.id));
  }
}

TEST(HighTableInsert, StrictlyGreaterGoesAboveTiesGoBelow) {
  struct Case {
    std::array<int32_t, 5> before;
    int32_t result;
    int row;
    std::array<int32_t, 5> after;
  };
  // `Insert` returns the row it filled, or -1. An equal score goes below the existing one, so 300
  // into {500,300,0,0,0} takes row 2, while 301 takes row 1. A result of zero or less never
  // enters, and neither does a tie with a full last row.
  const Case cases[] = {
      {{500, 300, 0, 0, 0}, 300, 2, {500, 300, 300, 0, 0}},
      {{500, 300, 0, 0, 0}, 301, 1, {500, 301, 300, 0, 0}},
      {{500, 300, 0, 0, 0}, 1, 2, {500, 300, 1, 0, 0}},
      {{500, 400, 300, 200, 100}, 250, 3, {500, 400, 300, 250, 200}},
      {{500, 500, 500, 500, 500}, 500, -1, {500, 500, 500, 500, 500}},
      {{0, 0, 0, 0, 0}, 0, -1, {0, 0, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, -7, -1, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    THighTable t = TableOf(c.before);
    EXPECT_EQ(t.Insert(c.result, QStringLiteral("new")), c.row) << c.result;
    EXPECT_EQ(t.Scores, c.after) << c.result;
    if (c.row >= 0) {
      EXPECT_EQ(t.Names[c.row], QStringLiteral("new"));
      // Rows below the new one moved down by one, the last one dropped out.
      for (int k = c.row + 1; k < 5; ++k) EXPECT_EQ(t.Names[k], QStringLiteral("old%1").arg(k - 1));
    }
  }
}

class HighTableStore : public testing::Test {
protected:
  QTemporaryDir dir_;
  // `dir_` is declared before `store_` so that it exists when `store_` builds its path; each test
  // starts with no store file.
  TSettingsStore store_{dir_.filePath(QStringLiteral("store.ini"))};
  TChiffre chiffre_;
};

TEST_F(HighTableStore, FreshStoreGivesEmptyRows) {
  const THighTable t = THighTable::Load(store_, chiffre_, QStringLiteral("t02"));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(t.Names[k], QStringLiteral("Mr. Brain"));
    EXPECT_EQ(t.Scores[k], 0);
  }
  EXPECT_EQ(ReadPlayerName(store_), QStringLiteral("Mr. Brain"));
}

TEST_F(HighTableStore, RowsAreStoredScrambledAndReadBackUnchanged) {
  THighTable t;
  // The names include a comma, non-Latin-1 letters, an empty string and characters that mean
  // something in ini syntax; all of them must survive the round trip.
  const QString names[] = {QStringLiteral("Smith, John"), QStringLiteral("Jörg Größe-Ñandú"),
                           QString(), QStringLiteral("@Variant(x)"), QStringLiteral(" ;=\"[x]\\ ")};
  for (int k = 0; k < 5; ++k) {
    t.Names[k] = names[k];
    t.Scores[k] = 5000 - k;
  }
  t.Save(store_, chiffre_, QStringLiteral("g07"), QStringLiteral("Zoë, the 2nd"));

  // Opens a second store on the same file, so the values are read back from disk rather than from
  // the first store's memory.
  const THighTable back =
      THighTable::Load(TSettingsStore(store_.FileName()), chiffre_, QStringLiteral("g07"));
  EXPECT_EQ(back.Names, t.Names);
  EXPECT_EQ(back.Scores, t.Scores);
  // Row 0 of "g07" is stored under the key "g070" as "score,name". Only the first comma splits the
  // row, so "Smith, John" stays whole.
  EXPECT_EQ(store_.ReadString(QStringLiteral("highscore"), QStringLiteral("g070"), QString()),
            chiffre_.Encode(QStringLiteral("5000,Smith, John")));
  EXPECT_FALSE(store_.ValueExists(QStringLiteral("highscore"), QStringLiteral("g060")));
  EXPECT_EQ(ReadPlayerName(store_), QStringLiteral("Zoë, the 2nd"));
}

TEST_F(HighTableStore, UntouchedRowHasItsKnownStoredForm) {
  // Pins the exact encoded text of a default row, so any change to `TChiffre` or to the row format
  // makes this test fail.
  THighTable().Save(store_, chiffre_, QStringLiteral("s04"), DefaultPlayerName());
  EXPECT_EQ(store_.ReadString(QStringLiteral("HighScore"), QStringLiteral("s044"), QString()),
            QStringLiteral("P,qz. w8b8a"));
}

TEST_F(HighTableStore, RowsAlteredOutsideAreEmpty) {
  const QString section = QStringLiteral("highscore");
  // One row is valid. The others have no comma, a score that is not a number, an empty score, or a
  // score too large for `int32_t`; each of these loads as an empty row.
  store_.WriteString(section, QStringLiteral("i050"), chiffre_.Encode(QStringLiteral("900,Ann")));
  store_.WriteString(section, QStringLiteral("i051"),
                     chiffre_.Encode(QStringLiteral("no comma here")));
  store_.WriteString(section, QStringLiteral("i052"), chiffre_.Encode(QStringLiteral("x12,Bob")));
  store_.WriteString(section, QStringLiteral("i053"), chiffre_.Encode(QStringLiteral(",Eve")));
  store_.WriteString(section, QStringLiteral("i054"),
                     chiffre_.Encode(QStringLiteral("99999999999,Max")));
  const THighTable t = THighTable::Load(store_, chiffre_, QStringLiteral("i05"));
  EXPECT_EQ(t.Scores, (std::array<int32_t, 5>{900, 0, 0, 0, 0}));
  EXPECT_EQ(t.Names[0], QStringLiteral("Ann"));
  for (int k = 1; k < 5; ++k) EXPECT_EQ(t.Names[k], QStringLiteral("Mr. Brain"));
}

// Rows from elsewhere are read into what the table itself keeps: no negative
// score, no name longer than the entry field takes, best first; so that an OK
// never writes them back out of order.
TEST_F(HighTableStore, StoredRowsAreReadIntoTheTablesOrder) {
  const QString longName(40, QLatin1Char('x'));
  const QString rows[] = {QStringLiteral("-5,Neg"), QStringLiteral("10,Ten"),
                          QStringLiteral("300,") + longName, QString(),
                          QStringLiteral("10,Also ten")};
  for (int k = 0; k < 5; ++k) {
    if (!rows[k].isEmpty()) {
      store_.WriteString(QStringLiteral("highscore"), QStringLiteral("t02%1").arg(k),
                         chiffre_.Encode(rows[k]));
    }
  }
  const THighTable t = THighTable::Load(store_, chiffre_, QStringLiteral("t02"));
  // Traced through: the -5 row is read as empty, 300 moves to the top, the two 10s keep their
  // stored order, and row 3 (never written) stays empty. The long name is cut to 25 characters.
  EXPECT_EQ(t.Scores, (std::array<int32_t, 5>{300, 10, 10, 0, 0}));
  EXPECT_EQ(t.Names[0], longName.left(25));
  EXPECT_EQ(t.Names[1], QStringLiteral("Ten"));
  EXPECT_EQ(t.Names[2], QStringLiteral("Also ten"));  // equal scores keep their order
  EXPECT_EQ(t.Names[3], QStringLiteral("Mr. Brain"));
  EXPECT_EQ(t.Names[4], QStringLiteral("Mr. Brain"));
}

}  // namespace
}  // namespace qdro
