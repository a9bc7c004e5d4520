#include "replay.h"

#include <QJsonDocument>
#include <bit>
#include <cmath>
#include <limits>

#include "recordinghost.h"

namespace qdro::replay {

namespace {

constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

struct TGameEntry {
  const char* Name;
  uint8_t Mode;
  std::unique_ptr<TAdapter> (*Make)(TFrame&);
};

const TGameEntry kGames[] = {
    {"zeru", gmZeru, &MakeZeruAdapter},
};

const TGameEntry& FindGame(const QString& name) {
  for (const TGameEntry& entry : kGames) {
    if (name == QLatin1String(entry.Name)) return entry;
  }
  Fail(QStringLiteral("no replay for game \"%1\"").arg(name));
}

QString StringField(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) Fail(QStringLiteral("\"%1\" must be a string").arg(QLatin1String(key)));
  return value.toString();
}

QJsonObject ObjectField(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isObject()) Fail(QStringLiteral("\"%1\" must be an object").arg(QLatin1String(key)));
  return value.toObject();
}

// The time bonus as the frame stores it: the bits of a single-precision float.
float TimeBonusFromBits(const QJsonObject& step) {
  QString text = StringField(step, "t_bits");
  if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) text = text.mid(2);
  bool ok = false;
  const uint32_t bits = text.size() <= 8 ? text.toUInt(&ok, 16) : 0;
  const float t = std::bit_cast<float>(bits);
  if (!ok || !(t >= 0.0f && t <= 1.0f)) {
    Fail(QStringLiteral("\"t_bits\" must be the hex bits of a float from 0 to 1"));
  }
  return t;
}

QJsonObject Deal(const QJsonObject& setup, TFrame& frame, TAdapter& adapter) {
  adapter.ApplySettings(setup, frame.Settings);
  frame.RandomState = static_cast<uint32_t>(IntField(setup, "rng_state", 0, 0xffffffffLL));
  const auto state = static_cast<uint8_t>(IntField(setup, "state", msFresh, msNoMoves, msFresh));
  const auto score = static_cast<int32_t>(IntField(setup, "score", 0, kInt32Max, 0));
  const QString entry = StringField(setup, "entry");
  if (entry == QLatin1String("new_board")) {
    adapter.Game().NewBoard();
  } else if (entry == QLatin1String("reinit")) {
    adapter.Game().Reinit();
  } else {
    Fail(QStringLiteral("unknown entry \"%1\"").arg(entry));
  }
  // What the shell does after dealing, with the case's own values.
  frame.State() = state;
  frame.Score() = score;
  adapter.LoadBoard(setup);
  QJsonObject initial{{"mode_seed", static_cast<double>(frame.ModeSeed[frame.CurrentMode])},
                      {"board", adapter.Board()}};
  adapter.DescribeDeal(initial);
  return initial;
}

void Apply(const QJsonObject& step, TFrame& frame, TGame& game) {
  if (step.contains(QLatin1String("t_bits"))) frame.TimeBonus = TimeBonusFromBits(step);
  if (step.contains(QLatin1String("clock_before"))) {
    frame.BonusClock = static_cast<int32_t>(IntField(step, "clock_before", 0, kInt32Max));
  }
  const QString op = StringField(step, "op");
  if (op == QLatin1String("click")) {
    game.Click(static_cast<int>(IntField(step, "x", kInt32Min, kInt32Max)),
               static_cast<int>(IntField(step, "y", kInt32Min, kInt32Max)));
  } else if (op == QLatin1String("undo")) {
    game.Undo();
  } else {
    Fail(QStringLiteral("unknown op \"%1\"").arg(op));
  }
}

// What one step did: the frame's record and whatever the host was asked for.
QJsonObject RunStep(const QJsonValue& value, TRecordingHost& host, TFrame& frame,
                    TAdapter& adapter) {
  if (!value.isObject()) Fail(QStringLiteral("must be an object"));
  const size_t samples = host.Samples.size();
  const size_t logged = host.Log.size();
  Apply(value.toObject(), frame, adapter.Game());
  QJsonArray sounds;
  for (size_t i = samples; i < host.Samples.size(); ++i) sounds.append(host.Samples[i]);
  QJsonArray events;
  for (size_t i = logged; i < host.Log.size(); ++i) {
    if (host.Log[i] == "DoneDialog") events.append(QStringLiteral("FinishDone"));
    if (host.Log[i] == "NoMoveDialog") events.append(QStringLiteral("FinishNoMove"));
  }
  return {{"state", frame.State()},        {"score", frame.Score()},
          {"sounds", sounds},              {"events", events},
          {"clock_after", frame.BonusClock}, {"board", adapter.Board()}};
}

}  // namespace

void Fail(const QString& message) {
  throw TReplayError(message.toStdString());
}

int64_t IntValue(const QJsonValue& value, const QString& name, int64_t lo, int64_t hi) {
  const double d = value.toDouble(std::nan(""));
  if (!value.isDouble() || d != std::floor(d) || d < static_cast<double>(lo) ||
      d > static_cast<double>(hi)) {
    Fail(QStringLiteral("%1 must be an integer from %2 to %3").arg(name).arg(lo).arg(hi));
  }
  return static_cast<int64_t>(d);
}

int64_t IntField(const QJsonObject& object, const char* key, int64_t lo, int64_t hi,
                 std::optional<int64_t> fallback) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (value.isUndefined() && fallback) return *fallback;
  return IntValue(value, QStringLiteral("\"%1\"").arg(QLatin1String(key)), lo, hi);
}

QJsonObject Run(const QByteArray& caseText) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(caseText, &error);
  if (error.error != QJsonParseError::NoError) {
    Fail(QStringLiteral("not valid JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
  }
  if (!document.isObject()) Fail(QStringLiteral("the case must be a JSON object"));
  const QJsonObject theCase = document.object();
  const TGameEntry& entry = FindGame(StringField(theCase, "game"));

  TRecordingHost host;
  TFrame frame(host);
  const std::unique_ptr<TAdapter> adapter = entry.Make(frame);
  frame.CurrentMode = entry.Mode;
  frame.Games[entry.Mode] = &adapter->Game();
  const QJsonObject initial = Deal(ObjectField(theCase, "setup"), frame, *adapter);

  const QJsonValue steps = theCase.value(QLatin1String("steps"));
  if (!steps.isArray() && !steps.isUndefined()) Fail(QStringLiteral("\"steps\" must be an array"));
  QJsonArray results;
  for (const QJsonValue& step : steps.toArray()) {
    try {
      results.append(RunStep(step, host, frame, *adapter));
    } catch (const TReplayError& e) {
      Fail(QStringLiteral("step %1: %2").arg(results.size() + 1).arg(QString::fromStdString(e.what())));
    }
  }
  return {{"initial", initial}, {"steps", results}};
}

}  // namespace qdro::replay
