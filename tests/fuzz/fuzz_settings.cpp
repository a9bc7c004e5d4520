// Any bytes as the settings file: what is read lies in the ranges the game
// works with, and the window placed from it lands on the desktop.
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shell/settings.h"

namespace {

void Require(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz_settings: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static int n = 0;
  // A new name every time: the settings reader keeps files it has parsed.
  const QString path = dir.filePath(QStringLiteral("%1.ini").arg(n++));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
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
  QFile::remove(path);
  return 0;
}
