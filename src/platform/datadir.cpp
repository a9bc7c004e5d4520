/*
 * Chooses the data folder: the executable's own when it holds tile sheets, else an existing
 * installed folder beside it, else the executable's again; always absolute, cleaned and ending in
 * '/'.
 */
#include "platform/datadir.h"

#include <QDir>
#include <QFileInfo>

namespace qdro {

namespace {

bool HoldsSheets(const QDir& dir) {
  for (int mode = 1; mode <= 4; ++mode) {
    // Any one of b1.bmp to b4.bmp is enough, and a folder with such a name does not count.
    if (QFileInfo(dir.filePath(QStringLiteral("b%1.bmp").arg(mode))).isFile()) return true;
  }
  return false;
}

QString WithSeparator(const QDir& dir) {
  return QDir::cleanPath(dir.absolutePath()) + QLatin1Char('/');
}

}  // namespace

QString ProgramDataDir(const QString& executableDir) {
  const QDir beside(executableDir);
  if (HoldsSheets(beside)) return WithSeparator(beside);
  const QDir installed(beside.filePath(QStringLiteral(QDRO_INSTALLED_DATA)));
  if (installed.exists()) return WithSeparator(installed);
  return WithSeparator(beside);
}

}  // namespace qdro
