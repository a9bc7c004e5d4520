#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace qdro {

class TChiffre;
class TSettingsStore;
struct TGameSettings;

// The table identifier of a game and its board setting: "t01".."t03" (mode 0,
// tmode), "g06".."g21" (mode 1, 4 * gmode + gcmode), "i04".."i07" (mode 2,
// imode), "s04".."s08" (mode 3, smode). A mode outside 0..3 counts as 0.
QString Makehighstring(int mode, const TGameSettings& settings);

// The name shown in empty rows and offered before anyone has typed one.
QString DefaultPlayerName();

// The name last entered, kept in the store beside the tables.
QString ReadPlayerName(const TSettingsStore& store);

// The longest name the entry field takes, and so the longest a row keeps.
constexpr int kMaxNameLength = 25;

// The five best results of one table, row 0 the best; score 0 marks an empty
// row. Rows live in section "highscore" under the table identifier followed
// by the row digit, each scrambled as "<score>,<name>".
struct THighTable {
  static constexpr int kRows = 5;

  std::array<QString, kRows> Names;
  std::array<int32_t, kRows> Scores{};

  // Every row empty.
  THighTable();

  // A missing row, and a row that does not read as "<integer>,<name>" (it can
  // only have been altered outside the program), is an empty row. Rows are
  // read into the table's own order: a negative score is an empty row, names
  // are cut to kMaxNameLength, and the rows come best first.
  static THighTable Load(const TSettingsStore& store, const TChiffre& chiffre,
                         const QString& highString);
  // The same from the five unscrambled row texts.
  static THighTable FromRows(const std::array<QString, kRows>& texts);
  // Writes all five rows and the last player name in one save, so that a
  // table is never stored half old and half new.
  void Save(TSettingsStore& store, const TChiffre& chiffre, const QString& highString,
            const QString& playerName) const;

  // Puts the result into the first row whose score it beats (a tie goes
  // below) and drops the last row. Returns that row, or -1 when the result
  // earns no place; then nothing changes.
  int Insert(int32_t result, const QString& name);
};

}  // namespace qdro
