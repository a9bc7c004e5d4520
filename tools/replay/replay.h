#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <memory>
#include <optional>
#include <stdexcept>

#include "shell/frame.h"

namespace qdro::replay {

// A case that cannot be replayed: bad JSON, an unknown op, a value out of range.
class TReplayError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The part of a replay that differs between games. The driver sets up the frame,
// calls the game's operations and writes what the frame recorded; an adapter only
// reads the game's own setup fields and writes out its board.
class TAdapter {
public:
  virtual ~TAdapter() = default;
  virtual TGame& Game() = 0;
  // Reads the game's settings from the case's setup into the frame.
  virtual void ApplySettings(const QJsonObject& setup, TGameSettings& settings) const = 0;
  // Replaces the dealt board with the setup's "board", where the case gives one.
  virtual void LoadBoard(const QJsonObject& setup) = 0;
  // Adds what else describes a dealt board (ZERU: the sprite permutation).
  virtual void DescribeDeal(QJsonObject& initial) const = 0;
  // The board as arrays of columns, each listed top row first.
  virtual QJsonArray Board() const = 0;
};

// One adapter per game; a new game adds its maker here and a row to the table
// in replay.cpp.
std::unique_ptr<TAdapter> MakeZeruAdapter(TFrame& frame);

[[noreturn]] void Fail(const QString& message);

// Reads an integer that must lie in lo..hi; name says what it is in the error.
int64_t IntValue(const QJsonValue& value, const QString& name, int64_t lo, int64_t hi);

// Reads an integer field that must lie in lo..hi; a missing field is an error
// unless a fallback is given.
int64_t IntField(const QJsonObject& object, const char* key, int64_t lo, int64_t hi,
                 std::optional<int64_t> fallback = std::nullopt);

// Runs one case and returns its result; throws TReplayError for an invalid case.
QJsonObject Run(const QByteArray& caseText);

}  // namespace qdro::replay
