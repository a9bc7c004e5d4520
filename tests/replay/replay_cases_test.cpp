// Each file in cases/ holds one replay case and what must come of it:
//   "about":  what the case shows
//   "case":   the JSON fed to quadrillo-replay (or "raw": text fed as it is)
//   "expect": the parts of the result that must match; objects match on the keys
//             given, arrays element by element and in full length
//   "fails":  instead of "expect": the tool must exit with 2 and say this
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

// Status stays -1 when the tool timed out or did not exit normally, so such a run fails both the
// exit-2 and the exit-0 checks.
struct TOutcome {
  int Status = -1;
  QByteArray Out;
  QByteArray Err;
};

TOutcome RunTool(const QByteArray& input) {
  QProcess tool;
  tool.start(QStringLiteral(QDRO_REPLAY_TOOL), {});
  tool.write(input);
  // Closing the write channel gives the tool the end of its input; a tool that reads to the end
  // would otherwise wait out the 60-second limit.
  tool.closeWriteChannel();
  if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) return {};
  return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

std::string Text(const QJsonValue& value) {
  // QJsonDocument holds only an object or an array, so the value is wrapped in a one-element
  // array: a string "a" prints as ["a"].
  return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).toStdString();
}

// Objects match only on the keys the case names, so extra result keys are ignored; arrays need
// equal length and matching elements; scalars must be equal. path grows by ".key" and "[i]" from
// "result" so a failure names the spot.
void ExpectMatch(const QJsonValue& want, const QJsonValue& got, const QString& path) {
  if (want.isObject()) {
    // A failed ASSERT returns only from this call, so siblings of a mismatched value are still
    // compared.
    ASSERT_TRUE(got.isObject()) << path.toStdString() << " is not an object";
    const QJsonObject wanted = want.toObject();
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
      ASSERT_TRUE(got.toObject().contains(it.key()))
          << (path + "." + it.key()).toStdString() << " missing";
      ExpectMatch(it.value(), got.toObject().value(it.key()), path + "." + it.key());
    }
  } else if (want.isArray()) {
    ASSERT_TRUE(got.isArray()) << path.toStdString() << " is not an array";
    const QJsonArray w = want.toArray();
    const QJsonArray g = got.toArray();
    ASSERT_EQ(w.size(), g.size()) << path.toStdString() << ": got " << Text(g);
    for (qsizetype i = 0; i < w.size(); ++i)
      ExpectMatch(w[i], g[i], path + "[" + QString::number(i) + "]");
  } else {
    EXPECT_TRUE(want == got) << path.toStdString() << ": want " << Text(want) << ", got "
                             << Text(got);
  }
}

void CheckCase(const QJsonObject& entry) {
  // A "raw" entry is sent as it is, which lets a case feed text that is not valid JSON; otherwise
  // the case object is serialized again.
  const QByteArray input =
      entry.contains(QLatin1String("raw"))
          ? entry.value(QLatin1String("raw")).toString().toUtf8()
          : QJsonDocument(entry.value(QLatin1String("case")).toObject()).toJson();
  const TOutcome outcome = RunTool(input);
  if (entry.contains(QLatin1String("fails"))) {
    // A failing case must exit with 2, print nothing on stdout and exactly one newline-terminated
    // line on stderr that holds the "fails" text.
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_TRUE(outcome.Out.isEmpty());
    EXPECT_EQ(outcome.Err.count('\n'), 1) << outcome.Err.toStdString();
    EXPECT_TRUE(outcome.Err.contains(entry.value(QLatin1String("fails")).toString().toUtf8()))
        << outcome.Err.toStdString();
    return;
  }
  ASSERT_EQ(outcome.Status, 0) << outcome.Err.toStdString();
  QJsonParseError error;
  const QJsonDocument result = QJsonDocument::fromJson(outcome.Out, &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << outcome.Out.toStdString();
  // result.object() is empty when the output is not a JSON object, so each expected key then
  // reports as missing.
  ExpectMatch(entry.value(QLatin1String("expect")), result.object(), QStringLiteral("result"));
}

TEST(ReplayCases, EveryCaseGivesItsExpectedResult) {
  const QDir dir(QStringLiteral(QDRO_REPLAY_CASES));
  // Sorted by name, so cases run and report in a fixed order.
  const QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty()) << "no cases in " << QDRO_REPLAY_CASES;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonDocument entry = QJsonDocument::fromJson(file.readAll());
    ASSERT_TRUE(entry.isObject()) << "the case file is not a JSON object";
    CheckCase(entry.object());
  }
}

QByteArray ZeruUndo(const QByteArray& stepExtra) {
  // stepExtra goes into the single undo step just before its closing brace, so it must begin with
  // a comma.
  return R"({"game": "zeru", "setup": {"rng_state": 1, "entry": "reinit", "S": 1, "K": 3},
             "steps": [{"op": "undo")" +
         stepExtra + "}]}";
}

// Only exactly eight hex digits are bits: anything looser would let a typo
// pass as some other, tiny bonus.
TEST(ReplayCases, TimeBonusBitsAreExactlyEightHexDigits) {
  // Rejected: too few or too many digits, a sign, spaces around or inside, a 0x prefix, a non-hex
  // letter and the empty string; each must exit with 2 and name t_bits.
  for (const char* bits : {"3f8", "+3f80000", " 3f80000", "3f80000 ", "3f80 000", "0x3f8000",
                           "0x3f800000", "3f8000000", "3g800000", "-0000000", ""}) {
    SCOPED_TRACE(bits);
    const TOutcome outcome = RunTool(ZeruUndo(QByteArray(R"(, "t_bits": ")") + bits + "\""));
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_TRUE(outcome.Err.contains("\"t_bits\" must be")) << outcome.Err.toStdString();
  }
  // Upper, lower and mixed case hex all pass, as long as there are exactly eight digits.
  for (const char* bits : {"3f800000", "3F800000", "00000000", "3e8000AB"}) {
    SCOPED_TRACE(bits);
    const TOutcome outcome = RunTool(ZeruUndo(QByteArray(R"(, "t_bits": ")") + bits + "\""));
    EXPECT_EQ(outcome.Status, 0) << outcome.Err.toStdString();
  }
}

// A huge name in the input is quoted in part, so that the error stays one
// readable line.
TEST(ReplayCases, ErrorLinesQuoteAtMostEightyCharactersOfTheInput) {
  // Ten MiB, so a quote of the whole name could never stay under the 200-byte bound checked below.
  const QByteArray huge(qsizetype{10} * 1024 * 1024, 'k');
  const struct {
    const char* Name;
    QByteArray Input;
  } cases[] = {
      {"step key", ZeruUndo(", \"" + huge + "\": 1")},
      {"op", R"({"game": "zeru", "setup": {"rng_state": 1, "entry": "reinit", "S": 1, "K": 3},
                 "steps": [{"op": ")" +
                 huge + "\"}]}"},
      {"game", R"({"game": ")" + huge + R"(", "setup": {}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TOutcome outcome = RunTool(c.Input);
    EXPECT_EQ(outcome.Status, 2);
    EXPECT_EQ(outcome.Err.count('\n'), 1);
    // The quote is the first 80 characters in double quotes, followed directly by three dots.
    EXPECT_TRUE(outcome.Err.contains('"' + huge.left(80) + "\"..."))
        << outcome.Err.left(300).toStdString();
    EXPECT_LT(outcome.Err.size(), 200);
  }
}

// Every ```json block of the format's documentation is a complete case.
TEST(ReplayCases, EveryExampleOfTheFormatRuns) {
  QFile readme(QStringLiteral(QDRO_REPLAY_README));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString text = QString::fromUtf8(readme.readAll());
  const QString open = QStringLiteral("```json\n");
  int examples = 0;
  // Searching resumes at the previous block's body, past its opener; a closing fence of three
  // backticks without "json" does not match the opener.
  for (qsizetype at = text.indexOf(open); at >= 0; at = text.indexOf(open, at)) {
    at += open.size();
    const qsizetype end = text.indexOf(QStringLiteral("```"), at);
    // indexOf gives -1 for a missing close, and an empty block gives end == at; both fail here.
    ASSERT_GT(end, at) << "unclosed example";
    const QByteArray example = text.mid(at, end - at).toUtf8();
    ++examples;
    SCOPED_TRACE(example.toStdString());
    const TOutcome outcome = RunTool(example);
    EXPECT_EQ(outcome.Status, 0) << outcome.Err.toStdString();
    // A documented example must also run without any output on stderr.
    EXPECT_TRUE(outcome.Err.isEmpty());
  }
  // Without this, a changed fence would leave nothing to check and the test would still pass.
  EXPECT_GT(examples, 0);
}

}  // namespace
