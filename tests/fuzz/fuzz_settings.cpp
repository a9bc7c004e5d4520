// Any bytes as the settings file: what is read lies in the ranges the game
// works with, and the window placed from it lands on the desktop. Whatever
// the reader makes of the bytes, the file written from it reads back the same
// through the reader and through QSettings; and the bytes as a text that
// QSettings stored read back unchanged.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/inifile.h"
#include "shell/settings.h"

namespace {

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_settings: %s\n", what);
  std::abort();
}

// A new name every time: QSettings keeps files it has parsed.
QString NewFile(const QByteArray& text) {
  static QTemporaryDir dir;
  static int n = 0;
  QString path = dir.filePath(QStringLiteral("%1.ini").arg(n++));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) std::abort();
  f.write(text);
  return path;
}

void CheckSettings(const QString& path) {
  const qdro::TSettingsStore store(path);
  const qdro::TShellSettings s = qdro::ReadSettings(store);
  Require(s.Mode >= 0 && s.Mode <= 3, "mode out of range");
  Require(s.Games.tmode >= 1 && s.Games.tmode <= 3, "tmode out of range");
  Require(s.Games.gmode >= 1 && s.Games.gmode <= 4, "gmode out of range");
  Require(s.Games.gcmode >= 2 && s.Games.gcmode <= 5, "gcmode out of range");
  Require(s.Games.imode >= 4 && s.Games.imode <= 7, "imode out of range");
  Require(s.Games.smode >= 4 && s.Games.smode <= 8, "smode out of range");
  if (const auto at = qdro::ReadWindowPosition(store)) {
    const QRect desktop(0, 0, 1024, 768);
    const QRect placed = qdro::KeepOnDesktop(QRect(*at, QSize(506, 395)), desktop);
    Require(desktop.contains(placed), "window off the desktop");
  }
}

// QSettings looks a key up only in its plain form (no empty part, no "\").
bool QSettingsCanLookUp(const QString& key) {
  return !key.isEmpty() && !key.startsWith(u'/') && !key.endsWith(u'/') &&
         !key.contains(QLatin1String("//")) && !key.contains(u'\\');
}

void CheckWrittenForm(const qdro::TIniMap& map, bool alsoQSettings) {
  const QByteArray text = qdro::FormatIni(map);
  Require(qdro::ParseIni(text) == map, "the written file reads back differently");
  if (!alsoQSettings) return;
  const QString path = NewFile(text);
  {
    const QSettings s(path, QSettings::IniFormat);
    Require(s.status() == QSettings::NoError, "QSettings finds the written file damaged");
    const QStringList keys = s.allKeys();
    Require(keys.size() == map.size(), "QSettings reads other keys");
    for (const QString& key : keys) {
      Require(map.contains(key), "QSettings reads a key that was not written");
      if (QSettingsCanLookUp(key)) {
        Require(s.value(key).toString() == map.value(key), "QSettings reads another text");
      }
    }
  }
  QFile::remove(path);
}

void CheckStoredByQSettings(const QByteArray& bytes) {
  const QString text = QString::fromUtf8(bytes);
  const QString path = NewFile(QByteArray());
  QSettings(path, QSettings::IniFormat).setValue(QStringLiteral("V1/highscore/x"), text);
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) std::abort();
  Require(qdro::ParseIni(f.readAll()).value(QStringLiteral("V1/highscore/x")) == text,
          "a text QSettings stored reads back differently");
  QFile::remove(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString path = NewFile(bytes);
  CheckSettings(path);
  QFile::remove(path);
  // QSettings works through files, and its save waits for the disk: a
  // sample of the inputs is plenty for it.
  static int inputs = 0;
  ++inputs;
  CheckWrittenForm(qdro::ParseIni(bytes), inputs % 8 == 1);
  if (inputs % 128 == 1) CheckStoredByQSettings(bytes);
  return 0;
}
