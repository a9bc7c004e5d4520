/*
 * Reads, orders, changes and writes the high-score tables kept in the settings store. Load fetches
 * each row's text under the table identifier plus the row digit, unscrambles it with the TChiffre
 * and passes the five texts to FromRows, which parses them and sorts them best first. Insert puts
 * a new result into the sorted arrays, and Save scrambles every row and writes the rows and the
 * player name in one batch. Makehighstring builds the identifier that Load and Save take.
 */
#include "scores/hightable.h"

#include <algorithm>

#include "platform/settingsstore.h"
#include "scores/chiffre.h"
#include "shell/gametable.h"

namespace qdro {

namespace {

const QString kSection = QStringLiteral("highscore");

QString TwoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

QString RowName(const QString& highString, int row) { return highString + QString::number(row); }

// Fills name and score from the unscrambled text of a row; false when the
// text is not "<integer>,<name>".
bool ParseRow(const QString& text, QString& name, int32_t& score) {
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma < 0) return false;
  bool ok = false;
  // Base-10 toInt rejects empty or non-numeric text before the comma; a missing row reads as an
  // empty string, which has no comma and already fails above.
  const int32_t value = text.left(comma).toInt(&ok, 10);
  if (!ok) return false;
  score = value;
  // Only the first comma splits the text, so a name that contains commas comes back whole.
  name = text.mid(comma + 1);
  return true;
}

}  // namespace

QString Makehighstring(int mode, const TGameSettings& settings) {
  const TGameRow& row = GameRow(mode >= 0 && mode < kModeCount ? mode : gmDevazo);
  // The number is the board size times the row's weight, plus the colour count when the row has
  // one; TwoDigits then pads it, so 6 becomes "06".
  int number = settings.*row.Size.Value * row.HighSizeWeight;
  if (row.Colours) number += settings.*row.Colours.Value;
  return QLatin1Char(row.HighPrefix) + TwoDigits(number);
}

QString DefaultPlayerName() { return QStringLiteral("Mr. Brain"); }

QString ReadPlayerName(const TSettingsStore& store) {
  return store.ReadString(kSection, QStringLiteral("player"), DefaultPlayerName());
}

THighTable::THighTable() { Names.fill(DefaultPlayerName()); }

THighTable THighTable::Load(const TSettingsStore& store, const TChiffre& chiffre,
                            const QString& highString) {
  std::array<QString, kRows> texts;
  for (int k = 0; k < kRows; ++k) {
    texts[k] = chiffre.Decode(store.ReadString(kSection, RowName(highString, k), QString()));
  }
  return FromRows(texts);
}

THighTable THighTable::FromRows(const std::array<QString, kRows>& texts) {
  THighTable table;
  for (int k = 0; k < kRows; ++k) {
    QString name;
    int32_t score = 0;
    // A row that fails to parse, or holds a negative score, keeps the constructor's default name
    // and score 0.
    if (ParseRow(texts[k], name, score) && score >= 0) {
      table.Names[k] = name.left(kMaxNameLength);
      table.Scores[k] = score;
    }
  }
  // Stored rows may come in any order; equal scores keep theirs.
  std::array<int, kRows> order{0, 1, 2, 3, 4};
  // The sort orders row indexes by score, best first, and leaves the table untouched. Example:
  // scores {0, 50, 50, 0, 80} give the order {4, 1, 2, 0, 3}.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return table.Scores[a] > table.Scores[b]; });
  THighTable sorted;
  for (int k = 0; k < kRows; ++k) {
    sorted.Names[k] = table.Names[order[k]];
    sorted.Scores[k] = table.Scores[order[k]];
  }
  return sorted;
}

void THighTable::Save(TSettingsStore& store, const TChiffre& chiffre, const QString& highString,
                      const QString& playerName) const {
  TStoreBatch batch;
  batch.WriteString(kSection, QStringLiteral("player"), playerName);
  for (int k = 0; k < kRows; ++k) {
    // The score goes before the first comma, which is the shape ParseRow reads back.
    const QString text = QString::number(Scores[k]) + QLatin1Char(',') + Names[k];
    batch.WriteString(kSection, RowName(highString, k), chiffre.Encode(text));
  }
  store.Write(batch);
}

int THighTable::Insert(int32_t result, const QString& name) {
  // The <= test sends a tie below the stored score, and empty rows hold 0, so a result of 0 or
  // less never finds a row and gets -1.
  int row = 0;
  while (row < kRows && result <= Scores[row]) ++row;
  if (row == kRows) return -1;
  // Moves each row below the new one down a place; the old last row is overwritten and lost.
  for (int k = kRows - 1; k > row; --k) {
    Names[k] = Names[k - 1];
    Scores[k] = Scores[k - 1];
  }
  Names[row] = name;
  Scores[row] = result;
  return row;
}

}  // namespace qdro
