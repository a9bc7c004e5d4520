#include "platform/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

namespace qdro {

namespace {

QString keyOf(const QString& section, const QString& name) {
  return QStringLiteral("V1/") + section.toLower() + QLatin1Char('/') + name;
}

// The settings reader only says that a save failed; the player is told why,
// so the same steps are tried again here without keeping anything.
QString WhyNotWritable(const QString& path) {
  const QFileInfo file(path);
  if (!QDir().mkpath(file.absolutePath())) {
    return QStringLiteral("cannot create the folder %1").arg(file.absolutePath());
  }
  QSaveFile probe(path);
  if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
  probe.cancelWriting();
  if (file.exists() && !file.isWritable()) return QStringLiteral("the file is read-only");
  return QStringLiteral("the file could not be written");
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

TSettingsStore::TSettingsStore()
    : path_(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("WobblixGames"),
                      QStringLiteral("Quadrillo"))
                .fileName()) {}

TSettingsStore::TSettingsStore(QString iniPath) : path_(std::move(iniPath)) {}

QString TSettingsStore::ReadString(const QString& section, const QString& name,
                                   const QString& def) const {
  const QSettings s(path_, QSettings::IniFormat);
  const QVariant v = s.value(keyOf(section, name));
  if (!v.isValid()) return def;
  // A hand-edited file may hold an unquoted text with commas, which the INI
  // reader hands back as a list; the stored text is the list joined again.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
  return v.toString();
}

int TSettingsStore::ReadInteger(const QString& section, const QString& name, int def) const {
  bool ok = false;
  const int v = ReadString(section, name, QString()).toInt(&ok, 10);
  return ok ? v : def;
}

bool TSettingsStore::ReadBool(const QString& section, const QString& name, bool def) const {
  return ReadInteger(section, name, def ? 1 : 0) != 0;
}

bool TSettingsStore::ValueExists(const QString& section, const QString& name) const {
  return QSettings(path_, QSettings::IniFormat).contains(keyOf(section, name));
}

bool TSettingsStore::Write(const TStoreBatch& batch) {
  QSettings s(path_, QSettings::IniFormat);
  for (const TStoreBatch::TItem& item : batch.items_) {
    if (item.Value) {
      s.setValue(item.Key, *item.Value);
    } else {
      s.remove(item.Key);
    }
  }
  s.sync();
  if (s.status() == QSettings::NoError) return true;
  if (onFailure_) onFailure_(path_, WhyNotWritable(path_));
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
