/*
 * Keeps string settings in memory under keys made of a lower-cased section and a name, with the
 * integer and bool reads built on the string read. A save takes the file's lock and removes what
 * interrupted saves left beside the file. It then takes in newer file content through CatchUp and
 * writes the merged map whole through Save. Failures return false and reach the failure handler,
 * and a file that could not be read whole is renamed aside, not written over.
 */
#include "platform/settingsstore.h"

#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace qdro {

namespace {

// Only the section is lower-cased: ("Common", "Speed") and ("common", "Speed") both give
// "V1/common/Speed", while the name keeps its case.
QString keyOf(const QString& section, const QString& name) {
  return QStringLiteral("V1/") + section.toLower() + QLatin1Char('/') + name;
}

// A lock file that is not a regular file (a FIFO) would make taking the lock
// wait forever for its owner to be read from it.
bool LockIsUsable(const QString& lockPath) {
  struct stat st {};
  // A failing lstat, most often because there is no lock file yet, passes. lstat does not follow
  // links, so a symbolic link there is refused like a FIFO.
  return ::lstat(QFile::encodeName(lockPath).constData(), &st) != 0 || S_ISREG(st.st_mode);
}

}  // namespace

void TStoreBatch::WriteString(const QString& section, const QString& name, const QString& value) {
  items_.push_back({keyOf(section, name), value});
}

void TStoreBatch::WriteInteger(const QString& section, const QString& name, int value) {
  WriteString(section, name, QString::number(value));
}

void TStoreBatch::WriteBool(const QString& section, const QString& name, bool value) {
  WriteInteger(section, name, value ? 1 : 0);
}

void TStoreBatch::DeleteValue(const QString& section, const QString& name) {
  items_.push_back({keyOf(section, name), std::nullopt});
}

// Where QSettings keeps the store of that organisation and application.
TSettingsStore::TSettingsStore()
    : TSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                     QStringLiteral("/WobblixGames/Quadrillo.ini")) {}

TSettingsStore::TSettingsStore(QString iniPath) : path_(std::move(iniPath)) { Load(); }

void TSettingsStore::Load() {
  TStoreFileRead read = ReadStoreFile(path_);
  values_ = std::move(read.Values);
  stamp_ = read.Stamp;
  unreadable_ = std::move(read.Problem);
}

QString TSettingsStore::ReadString(const QString& section, const QString& name,
                                   const QString& def) const {
  return values_.value(keyOf(section, name), def);
}

int TSettingsStore::ReadInteger(const QString& section, const QString& name, int def) const {
  bool ok = false;
  // The empty default makes a missing value fail toInt, so missing text and non-numeric text such
  // as "12x" both give def.
  const int v = ReadString(section, name, QString()).toInt(&ok, 10);
  return ok ? v : def;
}

bool TSettingsStore::ReadBool(const QString& section, const QString& name, bool def) const {
  return ReadInteger(section, name, def ? 1 : 0) != 0;
}

bool TSettingsStore::ValueExists(const QString& section, const QString& name) const {
  return values_.contains(keyOf(section, name));
}

bool TSettingsStore::Write(const TStoreBatch& batch) {
  const QString folder = QFileInfo(path_).absolutePath();
  if (!QDir().mkpath(folder))
    return Fail(QStringLiteral("cannot create the folder %1").arg(folder));
  const QString lockPath = path_ + QStringLiteral(".lock");
  if (!LockIsUsable(lockPath)) return Fail(lockPath + QStringLiteral(" is not a regular file"));
  // The lock QSettings takes too, so that two saves never interleave.
  QLockFile lock(lockPath);
  if (!lock.lock()) return Fail(QStringLiteral("cannot create the lock file %1").arg(lockPath));
  // This runs only once the lock is held, so the copy of a save in progress in another process is
  // never taken for a leftover.
  RemoveLeftovers(path_);
  // CatchUp runs first so that the batch is applied on top of the file as it now is; if CatchUp
  // fails, Save is skipped.
  return CatchUp() && Save(batch);
}

// Takes in what another process saved since the file was read, and moves a
// file that cannot be read whole out of the way.
bool TSettingsStore::CatchUp() {
  // There is nothing to re-read when the last read was whole and the file still has the same
  // device, inode, size and modification time.
  if (unreadable_.isEmpty() && StampOf(path_) == stamp_) return true;
  TStoreFileRead read = ReadStoreFile(path_);
  if (read.Problem.isEmpty()) {
    // A whole read replaces memory outright; a file deleted meanwhile reads as whole and empty, so
    // the save starts from no values.
    values_ = std::move(read.Values);
    stamp_ = read.Stamp;
    unreadable_.clear();
    return true;
  }
  // What was read before stays in memory and goes into the new file.
  QString reason;
  const QString keptAs = KeepAside(path_, reason);
  if (keptAs.isEmpty())
    return Fail(read.Problem + QStringLiteral("; renaming it failed: ") + reason);
  if (onFailure_) onFailure_({TStoreFailure::KeptAside, path_, read.Problem, keptAs});
  unreadable_.clear();
  return true;
}

bool TSettingsStore::Save(const TStoreBatch& batch) {
  // Items apply in batch order on a copy, so a later item for the same key wins, and values_
  // changes only after commit succeeds.
  TIniMap next = values_;
  for (const TStoreBatch::TItem& item : batch.items_) {
    if (item.Value) {
      next.insert(item.Key, *item.Value);
    } else {
      next.remove(item.Key);
    }
  }
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) return Fail(file.errorString());
  file.write(FormatIni(next));
  if (!file.commit()) return Fail(file.errorString());
  values_ = std::move(next);
  stamp_ = StampOf(path_);
  return true;
}

bool TSettingsStore::Fail(const QString& reason) {
  if (onFailure_) onFailure_({TStoreFailure::NotSaved, path_, reason, {}});
  return false;
}

void TSettingsStore::WriteString(const QString& section, const QString& name,
                                 const QString& value) {
  TStoreBatch b;
  b.WriteString(section, name, value);
  Write(b);
}

void TSettingsStore::WriteInteger(const QString& section, const QString& name, int value) {
  WriteString(section, name, QString::number(value));
}

void TSettingsStore::WriteBool(const QString& section, const QString& name, bool value) {
  WriteInteger(section, name, value ? 1 : 0);
}

void TSettingsStore::DeleteValue(const QString& section, const QString& name) {
  TStoreBatch b;
  b.DeleteValue(section, name);
  Write(b);
}

}  // namespace qdro
