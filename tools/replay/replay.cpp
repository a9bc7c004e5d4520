/*
 * Replays one game case from JSON. Run parses the text, checks the case's keys, finds the game's
 * adapter by name and builds a TReplay around a frame whose host is a TRecordingHost. Deal sets
 * the settings, random state, state and score from "setup", deals through the named entry, then
 * lets the adapter lay its own position over the board. Each step is then applied and answered
 * with what it added to the host's records, plus the frame's values and the adapter's description.
 * Every invalid input throws TReplayError through Fail.
 */
#include "replay.h"

#include <QJsonDocument>
#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "recordinghost.h"
#include "shell/gametable.h"

namespace qdro::replay {

namespace {

// The int32 bounds, held as int64 so that IntField can take them as range limits.
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
// A move that has not ended after this many ticks never will.
constexpr int kMaxTicksPerMove = 100000;
// An error line quotes at most this much of what the case said.
constexpr qsizetype kMaxQuoted = 80;

// Text of up to 80 characters is quoted whole; longer text keeps its first 80, then a closing
// quote and three dots.
QString Quoted(const QString& text) {
  if (text.size() <= kMaxQuoted) return QLatin1Char('"') + text + QLatin1Char('"');
  return QLatin1Char('"') + text.left(kMaxQuoted) + QStringLiteral("\"...");
}

// Fails on the first key of object that is not one of allowed.
void CheckKeys(const QJsonObject& object, const QStringList& allowed, const QString& where) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (!allowed.contains(it.key()))
      Fail(QStringLiteral("unknown key %1 in %2").arg(Quoted(it.key()), where));
  }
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

// The float's bit pattern as eight lower-case hex digits with leading zeros, the same form
// "t_bits" is read in; 0.0f gives 00000000.
QString Hex(float value) {
  return QStringLiteral("%1").arg(std::bit_cast<uint32_t>(value), 8, 16, QLatin1Char('0'));
}

// The time bonus as the frame stores it: exactly eight hex digits of the bits
// of a single-precision float, so that a typo cannot pass as a tiny bonus.
float TimeBonusFromBits(const QJsonObject& step) {
  const QString text = StringField(step, "t_bits");
  const bool hex = text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) {
                     return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
                   });
  // Text that is not exactly eight hex digits (either case) becomes -1, so the range check below
  // rejects it.
  const float t = hex ? std::bit_cast<float>(text.toUInt(nullptr, 16)) : -1.0f;
  // Written as a negated range so that NaN bit patterns fail too, since every comparison with NaN
  // is false.
  if (!(t >= 0.0f && t <= 1.0f)) {
    Fail(QStringLiteral("\"t_bits\" must be 8 hex digits of a float from 0 to 1"));
  }
  return t;
}

// One replay: the frame with its recording host, the game and how its moves are timed.
class TReplay {
public:
  TReplay(const QJsonObject& theCase, const QString& game, TAdapterMaker make)
      : adapter_(make(frame_)) {
    // Run has already found an adapter for this name, so ModeNamed gives a valid, non-negative
    // mode here.
    const int mode = ModeNamed(game);
    frame_.CurrentMode = static_cast<uint8_t>(mode);
    frame_.Games[mode] = &adapter_->Game();
    ReadTiming(theCase);
  }

  QJsonObject Deal(const QJsonObject& setup);
  QJsonObject Step(const QJsonValue& value);

private:
  void ReadTiming(const QJsonObject& theCase);
  void Apply(const QJsonObject& step);
  void RunOp(const QString& op, const QJsonObject& step);
  void FinishMove();

  // Declaration order matters: host_ must exist before frame_ is built on it, and frame_ before
  // make(frame_) builds the adapter.
  TRecordingHost host_;
  TFrame frame_{host_};
  std::unique_ptr<TAdapter> adapter_;
  bool wholeMoves_ = false;  // a move's ticks run within the step that starts it
};

void TReplay::ReadTiming(const QJsonObject& theCase) {
  const QJsonValue timing = theCase.value(QLatin1String("timing"));
  // Without "timing", a game that moves over ticks plays whole moves; any other game gets false,
  // so FinishMove does nothing for it.
  if (timing.isUndefined()) {
    wholeMoves_ = adapter_->PlaysOverTicks();
    return;
  }
  if (!adapter_->PlaysOverTicks())
    Fail(QStringLiteral("\"timing\" is only for a game that moves over ticks"));
  if (timing == QLatin1String("moves")) {
    wholeMoves_ = true;
  } else if (timing == QLatin1String("ticks")) {
    wholeMoves_ = false;
  } else {
    Fail(QStringLiteral("\"timing\" must be \"moves\" or \"ticks\""));
  }
}

QJsonObject TReplay::Deal(const QJsonObject& setup) {
  CheckKeys(setup, QStringList{"rng_state", "entry", "state", "score"} + adapter_->SetupKeys(),
            QStringLiteral("\"setup\""));
  adapter_->ApplySettings(setup, frame_.Settings);
  // The random state is required and set before the entry deals, so the deal draws from the case's
  // own state.
  frame_.RandomState = static_cast<uint32_t>(IntField(setup, "rng_state", 0, 0xffffffffLL));
  // State and score are read before dealing, so a bad value fails before the game runs; state
  // defaults to msFresh, score to 0.
  const auto state = static_cast<uint8_t>(IntField(setup, "state", msFresh, msNoMoves, msFresh));
  const auto score = static_cast<int32_t>(IntField(setup, "score", 0, kInt32Max, 0));
  const QString entry = StringField(setup, "entry");
  if (entry == QLatin1String("new_board")) {
    adapter_->Game().NewBoard();
  } else if (entry == QLatin1String("reinit")) {
    adapter_->Game().Reinit();
  } else {
    Fail(QStringLiteral("unknown entry %1").arg(Quoted(entry)));
  }
  // What the shell does after dealing, with the case's own values.
  frame_.State() = state;
  frame_.Score() = score;
  // The adapter's position goes last, over what the deal laid out.
  adapter_->LoadPosition(setup);
  QJsonObject initial{{"mode_seed", static_cast<double>(frame_.ModeSeed[frame_.CurrentMode])}};
  adapter_->DescribeDeal(initial);
  return initial;
}

void TReplay::Apply(const QJsonObject& step) {
  // The time values are set before the op is checked or run, so the op sees them.
  if (step.contains(QLatin1String("t_bits"))) frame_.TimeBonus = TimeBonusFromBits(step);
  if (step.contains(QLatin1String("clock_before"))) {
    frame_.BonusClock = static_cast<int32_t>(IntField(step, "clock_before", 0, kInt32Max));
  }
  const QString op = StringField(step, "op");
  // These keys are allowed for every op; "button" is allowed only for a click and for the three
  // board buttons.
  static const QStringList kCommon{"op", "t_bits", "clock_before"};
  static const QStringList kButton{"button"};
  if (op == QLatin1String("click")) {
    CheckKeys(step, kCommon + QStringList{"x", "y", "button"}, QStringLiteral("a click"));
  } else if (op == QLatin1String("key")) {
    CheckKeys(step, kCommon + QStringList{"key"}, QStringLiteral("a key step"));
  } else if (op == QLatin1String("tick") || op == QLatin1String("undo")) {
    CheckKeys(step, kCommon, QStringLiteral("a %1 step").arg(op));
  } else if (op == QLatin1String("new_board") || op == QLatin1String("size") ||
             op == QLatin1String("colours")) {
    CheckKeys(step, kCommon + kButton, QStringLiteral("a %1 step").arg(op));
  } else {
    Fail(QStringLiteral("unknown op %1").arg(Quoted(op)));
  }
  RunOp(op, step);
}

void TReplay::RunOp(const QString& op, const QJsonObject& step) {
  // Read for every op; ops whose key check rejects "button" always get the default 0.
  const int button = static_cast<int>(IntField(step, "button", 0, 2, 0));
  if (op == QLatin1String("click")) {
    frame_.BoardPressed(static_cast<int>(IntField(step, "x", kInt32Min, kInt32Max)),
                        static_cast<int>(IntField(step, "y", kInt32Min, kInt32Max)));
    // Only a click or a key runs the move's ticks; a tick step is itself one timer tick.
    FinishMove();
  } else if (op == QLatin1String("key")) {
    frame_.KeyPressed(static_cast<uint16_t>(IntField(step, "key", 0, 0xffff)));
    FinishMove();
  } else if (op == QLatin1String("tick")) {
    frame_.TimerTimer();
  } else if (op == QLatin1String("undo")) {
    frame_.UndoPressed();
  } else if (op == QLatin1String("new_board")) {
    frame_.NewBoardPressed(button);
  } else if (op == QLatin1String("size")) {
    frame_.SizePressed(button);
  } else {
    // Apply lets only the listed ops through, so what reaches here is "colours".
    frame_.ColoursPressed(button);
  }
}

// With whole moves, the ticks of a move that a press started run in its step.
void TReplay::FinishMove() {
  if (!wholeMoves_) return;
  // At most 100000 ticks run: when i reaches kMaxTicksPerMove with the game still moving, the step
  // fails.
  for (int i = 0; adapter_->Moving(); ++i) {
    if (i == kMaxTicksPerMove) Fail(QStringLiteral("the move never ends"));
    frame_.TimerTimer();
  }
}

// The entries from index `from` on, as JSON numbers.
template <typename T>
QJsonArray Since(const std::vector<T>& all, size_t from) {
  QJsonArray part;
  for (size_t i = from; i < all.size(); ++i) part.append(static_cast<double>(all[i]));
  return part;
}

QJsonObject TReplay::Step(const QJsonValue& value) {
  if (!value.isObject()) Fail(QStringLiteral("must be an object"));
  // The record sizes before the step, so the result holds only what this step added.
  const size_t samples = host_.Samples.size();
  const size_t logged = host_.Log.size();
  const size_t waits = host_.Waits.size();
  const size_t offers = host_.Offers.size();
  Apply(value.toObject());
  QJsonArray sounds;
  for (size_t i = samples; i < host_.Samples.size(); ++i) {
    // Whole moves leave the beat out: how many fall into a move is the timer's business.
    if (wholeMoves_ && host_.Samples[i] == static_cast<int>(TSound::DevazoBeat)) continue;
    sounds.append(host_.Samples[i]);
  }
  QJsonArray events;
  for (size_t i = logged; i < host_.Log.size(); ++i) {
    // Only the two end dialogs are reported, under their own event names; other log entries are
    // left out.
    if (host_.Log[i] == "DoneDialog") events.append(QStringLiteral("FinishDone"));
    if (host_.Log[i] == "NoMoveDialog") events.append(QStringLiteral("FinishNoMove"));
  }
  const QJsonArray offered = Since(host_.Offers, offers);
  QJsonObject result{
      {"state", frame_.State()},
      {"score", frame_.Score()},
      {"sounds", sounds},
      {"events", events},
      {"clock_after", frame_.BonusClock},
      {"t_after", Hex(frame_.TimeBonus)},
      {"waits", Since(host_.Waits, waits)},
      {"highscore_offer", offered.isEmpty() ? QJsonValue() : -offered.last().toDouble()}};
  // The adapter's keys go in after the common ones, so a key of the same name would replace the
  // common value.
  adapter_->DescribeStep(result);
  return result;
}

}  // namespace

// Never returns; every check in this file relies on it throwing.
void Fail(const QString& message) { throw TReplayError(message.toStdString()); }

int64_t IntValue(const QJsonValue& value, const QString& name, int64_t lo, int64_t hi) {
  // A non-number fails the isDouble check; a fraction fails the floor check. For range 0..5, 3
  // passes, while 2.5 and 6 fail.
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
  // The fallback applies only when the key is absent: a key given as null is not undefined, so it
  // still fails.
  if (value.isUndefined() && fallback) return *fallback;
  return IntValue(value, QStringLiteral("\"%1\"").arg(QLatin1String(key)), lo, hi);
}

void ReadSetting(const QJsonObject& setup, const char* key, const TSettingRow& setting,
                 TGameSettings& settings) {
  // The row gives both the member to write and its bounds; there is no fallback, so the key is
  // required.
  settings.*setting.Value = static_cast<int>(IntField(setup, key, setting.Min, setting.Max));
}

QJsonArray ArrayField(const QJsonObject& object, const char* key, qsizetype count) {
  const QJsonValue value = object.value(QLatin1String(key));
  // The array must have exactly `count` entries, one per column.
  if (!value.isArray() || value.toArray().size() != count) {
    Fail(
        QStringLiteral("\"%1\" must be an array of %2 columns").arg(QLatin1String(key)).arg(count));
  }
  return value.toArray();
}

QJsonObject Run(const QByteArray& caseText) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(caseText, &error);
  if (error.error != QJsonParseError::NoError) {
    Fail(QStringLiteral("not valid JSON: %1 at offset %2")
             .arg(error.errorString())
             .arg(error.offset));
  }
  if (!document.isObject()) Fail(QStringLiteral("the case must be a JSON object"));
  const QJsonObject theCase = document.object();
  CheckKeys(theCase, {"game", "setup", "steps", "timing"}, QStringLiteral("the case"));
  const QString game = StringField(theCase, "game");
  const TAdapterMaker make = FindAdapter(game);
  if (!make) Fail(QStringLiteral("no replay for game %1").arg(Quoted(game)));

  TReplay replay(theCase, game, make);
  const QJsonObject initial = replay.Deal(ObjectField(theCase, "setup"));
  const QJsonValue steps = theCase.value(QLatin1String("steps"));
  // Absent steps give an empty array, so only the deal is replayed.
  if (!steps.isArray() && !steps.isUndefined()) Fail(QStringLiteral("\"steps\" must be an array"));
  QJsonArray results;
  for (const QJsonValue step : steps.toArray()) {
    try {
      results.append(replay.Step(step));
    } catch (const TReplayError& e) {
      // results holds only the steps that succeeded, so results.size() + 1 is the failing step's
      // 1-based number.
      Fail(QStringLiteral("step %1: %2")
               .arg(results.size() + 1)
               .arg(QString::fromStdString(e.what())));
    }
  }
  return {{"initial", initial}, {"steps", results}};
}

}  // namespace qdro::replay
