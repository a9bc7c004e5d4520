#include "scores/hightable.h"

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
  const int32_t value = text.left(comma).toInt(&ok, 10);
  if (!ok) return false;
  score = value;
  name = text.mid(comma + 1);
  return true;
}

}  // namespace

QString Makehighstring(int mode, const TGameSettings& settings) {
  const TGameRow& row = GameRow(mode >= 0 && mode < kModeCount ? mode : gmDevazo);
  int number = settings.*row.Size.Value * row.HighSizeWeight;
  if (row.Colours) number += settings.*row.Colours.Value;
  return QLatin1Char(row.HighPrefix) + TwoDigits(number);
}

QString DefaultPlayerName() { return QStringLiteral("Mr. Brain"); }

QString ReadPlayerName(const TSettingsStore& store) {
  return store.ReadString(kSection, QStringLiteral("player"), DefaultPlayerName());
}

void WritePlayerName(TSettingsStore& store, const QString& name) {
  store.WriteString(kSection, QStringLiteral("player"), name);
}

THighTable::THighTable() { Names.fill(DefaultPlayerName()); }

THighTable THighTable::Load(const TSettingsStore& store, const TChiffre& chiffre, const QString& highString) {
  THighTable table;
  for (int k = 0; k < kRows; ++k) {
    const QString text = chiffre.Decode(store.ReadString(kSection, RowName(highString, k), QString()));
    QString name;
    int32_t score = 0;
    if (ParseRow(text, name, score)) {
      table.Names[k] = name;
      table.Scores[k] = score;
    }
  }
  return table;
}

void THighTable::Save(TSettingsStore& store, const TChiffre& chiffre, const QString& highString) const {
  for (int k = 0; k < kRows; ++k) {
    const QString text = QString::number(Scores[k]) + QLatin1Char(',') + Names[k];
    store.WriteString(kSection, RowName(highString, k), chiffre.Encode(text));
  }
}

int THighTable::Insert(int32_t result, const QString& name) {
  int row = 0;
  while (row < kRows && result <= Scores[row]) ++row;
  if (row == kRows) return -1;
  for (int k = kRows - 1; k > row; --k) {
    Names[k] = Names[k - 1];
    Scores[k] = Scores[k - 1];
  }
  Names[row] = name;
  Scores[row] = result;
  return row;
}

}  // namespace qdro
