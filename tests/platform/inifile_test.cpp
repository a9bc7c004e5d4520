#include "platform/inifile.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace qdro {

namespace {

// The keys whose texts differ, with both texts, for a readable failure.
std::string Differences(const TIniMap& got, const TIniMap& want) {
  QStringList lines;
  for (const QString& key : (got.keys() + want.keys())) {
    if (got.value(key, QStringLiteral("<none>")) == want.value(key, QStringLiteral("<none>"))) {
      continue;
    }
    lines << QStringLiteral("%1: got \"%2\", want \"%3\"")
                 .arg(key, got.value(key, QStringLiteral("<none>")),
                      want.value(key, QStringLiteral("<none>")));
  }
  lines.removeDuplicates();
  return lines.join(u'\n').toStdString();
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every key QSettings finds in the file and its text, as the store read it
// through QSettings before: a list joined by commas again.
TIniMap ReadWithQSettings(const QString& path) {
  const QSettings s(path, QSettings::IniFormat);
  EXPECT_EQ(s.status(), QSettings::NoError);
  TIniMap map;
  for (const QString& key : s.allKeys()) {
    const QVariant v = s.value(key);
    map.insert(key,
               v.typeId() == QMetaType::QStringList ? v.toStringList().join(u',') : v.toString());
  }
  return map;
}

// Texts that QSettings marks, quotes or escapes in some way.
const QString kTexts[] = {
    QString(),
    QStringLiteral("Mr. Brain"),
    QStringLiteral("200,0,1,40,50,546,445"),
    QStringLiteral(" leading and trailing "),
    QStringLiteral("semi;colon = equals"),
    QStringLiteral("quote \" and back\\slash"),
    QStringLiteral("tab\tnew\nline\rreturn\a\b\f\v"),
    QStringLiteral("\x01\x1f"
                   "abc"),
    QStringLiteral("nul") + QChar(0) + QStringLiteral("7 then digits"),
    QStringLiteral("@at the start"),
    QStringLiteral("@@twice"),
    QStringLiteral("@String(looks marked)"),
    QStringLiteral("@Variant(looks marked)"),
    QStringLiteral("Jörg Größe-Ñandú 😀"),
    QStringLiteral("\x7f"),
    QStringLiteral("P,qz. w8b8a"),
};

class IniFile : public testing::Test {
protected:
  QString ini() const { return dir_.filePath(QStringLiteral("store.ini")); }
  // A new name for every text: QSettings keeps what it parsed under a name.
  QString WriteNew(const QByteArray& text) {
    QString path = dir_.filePath(QStringLiteral("%1.ini").arg(++files_));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
  }
  QTemporaryDir dir_;
  int files_ = 0;
};

// What the store held when QSettings wrote it reads back the same: each
// text under keys of every shape, in sections and before them.
TEST_F(IniFile, ReadsWhatQSettingsWroteAsQSettingsDoes) {
  const QString keys[] = {
      QStringLiteral("V1/common/mode"), QStringLiteral("V1/highscore/g070"),
      QStringLiteral("plain"),          QStringLiteral("V1/odd key=;[x]%"),
      QStringLiteral("Grüße/ключ"),     QStringLiteral("general/x"),
  };
  {
    QSettings s(ini(), QSettings::IniFormat);
    int n = 0;
    for (const QString& key : keys) {
      for (const QString& text : kTexts) s.setValue(key + QString::number(n++), text);
    }
  }
  // Read under another name: under its own, QSettings answers from what it wrote.
  const QString copy = WriteNew(ReadAll(ini()));
  const TIniMap byQSettings = ReadWithQSettings(copy);
  ASSERT_EQ(byQSettings.size(), std::size(keys) * std::size(kTexts));
  EXPECT_EQ(Differences(ParseIni(ReadAll(copy)), byQSettings), "");
}

// The same texts written by this module: QSettings and this reader both
// read back the keys and texts written. Keys QSettings cannot look up (an
// empty name, a leading "/") still come back through this reader.
TEST_F(IniFile, WritesWhatQSettingsAndItselfReadBack) {
  TIniMap map;
  const QString keys[] = {
      QStringLiteral("V1/common/mode"), QStringLiteral("root key"), QStringLiteral("general/lower"),
      QStringLiteral("General/upper"),  QStringLiteral("V1/a/b/c"),
  };
  int n = 0;
  for (const QString& key : keys) {
    for (const QString& text : kTexts) map.insert(key + QString::number(n++), text);
  }
  // A lone half of a surrogate pair, and a NUL before hex digits.
  map.insert(QStringLiteral("V1/lone"), QString(QChar(0xd800)) + QStringLiteral("ab"));
  map.insert(QStringLiteral("V1/nul"), QString(QChar(0)) + QStringLiteral("beef"));
  map.insert(QString(QChar(0xdc00)), QStringLiteral("key of a lone half"));

  EXPECT_EQ(Differences(ReadWithQSettings(WriteNew(FormatIni(map))), map), "");

  map.insert(QStringLiteral("/leading/slash"), QStringLiteral("x"));
  map.insert(QStringLiteral("V1/"), QStringLiteral("empty name"));
  map.insert(QString(), QStringLiteral("empty key"));
  EXPECT_EQ(Differences(ParseIni(FormatIni(map)), map), "");
}

struct TDamageCase {
  const char* What;
  QByteArray Damage;
};

// A damaged line costs that line and nothing after it, wherever it sits.
TEST_F(IniFile, DamagedLineCostsThatLineOnly) {
  const TDamageCase cases[] = {
      {"a stray quote", QByteArrayLiteral("\"")},
      {"a quote that opens a name", QByteArrayLiteral("\"row=1")},
      {"a value whose quote never closes", QByteArrayLiteral("x=\"unterminated")},
      {"binary junk", QByteArrayLiteral("\x89PNG\x00\x1a\"\xff\xfe[\x01")},
      {"a section without its end", QByteArrayLiteral("[highscore")},
      {"a line without =", QByteArrayLiteral("just words")},
      {"a backslash at the end", QByteArrayLiteral("trailing\\")},
  };
  const QByteArray before = "[V1]\ncommon\\mode=1\nhighscore\\t010=\"P,qz\"\n";
  const QByteArray after = "highscore\\t011=abc\nhighscore\\player=Ann\n[Other]\nkey=v\n";
  for (const TDamageCase& c : cases) {
    const TIniMap map = ParseIni(before + c.Damage + '\n' + after);
    EXPECT_EQ(map.value(QStringLiteral("V1/common/mode")), QStringLiteral("1")) << c.What;
    EXPECT_EQ(map.value(QStringLiteral("V1/highscore/t010")), QStringLiteral("P,qz")) << c.What;
    EXPECT_EQ(map.value(QStringLiteral("V1/highscore/t011")), QStringLiteral("abc")) << c.What;
    EXPECT_EQ(map.value(QStringLiteral("V1/highscore/player")), QStringLiteral("Ann")) << c.What;
    EXPECT_EQ(map.value(QStringLiteral("Other/key")), QStringLiteral("v")) << c.What;
  }
}

// Forms a player's editor may leave that QSettings itself never writes.
TEST_F(IniFile, ReadsHandEditedFormsAsQSettingsDoes) {
  const struct {
    const char* Text;
    const char* Key;
    QString Value;
  } cases[] = {
      {"[V1]\ncommon\\MainForm=200, 0 ,1,\"4,5\"\n", "V1/common/MainForm",
       QStringLiteral("200,0,1,4,5")},
      {"[V1]\r\ncommon\\mode = 3 ; the game\r\n", "V1/common/mode", QStringLiteral("3")},
      {"\xef\xbb\xbf[V1]\ncommon\\mode=2\n", "V1/common/mode", QStringLiteral("2")},
      {"   ; a comment\n[General]\nkey=\\x41\\102\\q\n", "key", QStringLiteral("AB")},
      {"[%General]\nkey=\"  kept  \"\n", "General/key", QStringLiteral("  kept  ")},
      {"[V%31]\nname%20with%U00e4=@@x\n", "V1/name with\u00e4", QStringLiteral("@x")},
      {"[V1]\nlist=@@a,@@b\n", "V1/list", QStringLiteral("@a,@b")},
      {"[V1]\nend=ab  \\\n", "V1/end", QStringLiteral("ab  ")},
      {"[V1]\nhex=\\x20\n", "V1/hex", QStringLiteral(" ")},
  };
  for (const auto& c : cases) {
    const QString path = WriteNew(c.Text);
    const TIniMap mine = ParseIni(ReadAll(path));
    EXPECT_EQ(mine.value(QString::fromUtf8(c.Key), QStringLiteral("<none>")), c.Value) << c.Text;
    EXPECT_EQ(Differences(mine, ReadWithQSettings(path)), "") << c.Text;
  }
}

}  // namespace
}  // namespace qdro
