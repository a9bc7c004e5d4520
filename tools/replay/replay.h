#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

#include "shell/frame.h"
#include "shell/gametable.h"

namespace qdro::replay {

// A case that cannot be replayed: bad JSON, an unknown key, a value out of range.
class TReplayError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The part of a replay that differs between games. The driver sets up the frame,
// runs the steps through the frame's own actions and writes what the frame
// recorded; an adapter reads its game's setup fields and writes out its board
// and whatever else its game holds.
class TAdapter {
public:
  virtual ~TAdapter() = default;
  virtual TGame& Game() = 0;
  // The setup keys this game reads, besides rng_state, entry, state and score.
  virtual QStringList SetupKeys() const = 0;
  // Reads the game's settings from the setup into the frame, before the deal.
  virtual void ApplySettings(const QJsonObject& setup, TGameSettings& settings) const = 0;
  // Lays the setup's own position (a board, a selection, ...) over the deal.
  virtual void LoadPosition(const QJsonObject& setup) = 0;
  // The dealt board, into the result's "initial".
  virtual void DescribeDeal(QJsonObject& initial) const = 0;
  // The board and what else the game holds, into a step's result.
  virtual void DescribeStep(QJsonObject& step) const = 0;
  // Whether a move runs over timer ticks (then a case may choose its timing),
  // and whether one is running now.
  virtual bool PlaysOverTicks() const { return false; }
  virtual bool Moving() const { return false; }
};

using TAdapterMaker = std::unique_ptr<TAdapter> (*)(TFrame&);

// The adapter for the game of this name (its name in the game table), or nullptr.
TAdapterMaker FindAdapter(const QString& game);

[[noreturn]] void Fail(const QString& message);

// Reads an integer that must lie in lo..hi; name says what it is in the error.
int64_t IntValue(const QJsonValue& value, const QString& name, int64_t lo, int64_t hi);

// Reads an integer field that must lie in lo..hi; a missing field is an error
// unless a fallback is given.
int64_t IntField(const QJsonObject& object, const char* key, int64_t lo, int64_t hi,
                 std::optional<int64_t> fallback = std::nullopt);

// Reads a board setting from the setup into settings, within the range its
// game's row gives it.
void ReadSetting(const QJsonObject& setup, const char* key, const TSettingRow& setting,
                 TGameSettings& settings);

// An array field of exactly count entries, or an error naming it.
QJsonArray ArrayField(const QJsonObject& object, const char* key, qsizetype count);

// Reads a board given as columns, each top row first, every cell in lo..hi.
template <typename F>
void ReadColumns(const QJsonObject& object, const char* key, int columns, int rows, int lo, int hi,
                 F&& set) {
  const QJsonArray array = ArrayField(object, key, columns);
  for (int a = 0; a < columns; ++a) {
    const QJsonArray cells = array[a].toArray();
    if (!array[a].isArray() || cells.size() != rows) {
      Fail(QStringLiteral("\"%1\" column %2 must be an array of %3 cells")
               .arg(QLatin1String(key))
               .arg(a + 1)
               .arg(rows));
    }
    for (int b = 0; b < rows; ++b) {
      const QString name =
          QStringLiteral("\"%1\" column %2 row %3").arg(QLatin1String(key)).arg(a + 1).arg(b + 1);
      set(a, b, static_cast<int>(IntValue(cells[b], name, lo, hi)));
    }
  }
}

// Writes a board as columns, each top row first.
template <typename F>
QJsonArray WriteColumns(int columns, int rows, F&& get) {
  QJsonArray array;
  for (int a = 0; a < columns; ++a) {
    QJsonArray cells;
    for (int b = 0; b < rows; ++b) cells.append(get(a, b));
    array.append(cells);
  }
  return array;
}

// Runs one case and returns its result; throws TReplayError for an invalid case.
QJsonObject Run(const QByteArray& caseText);

}  // namespace qdro::replay
