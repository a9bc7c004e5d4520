#include "platform/settingsstore.h"

#include <QSettings>
#include <QStringList>

namespace qdro {

namespace {

QString keyOf(const QString& section, const QString& name) {
  return QStringLiteral("V1/") + section.toLower() + QLatin1Char('/') + name;
}

}  // namespace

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

void TSettingsStore::WriteString(const QString& section, const QString& name,
                                 const QString& value) {
  QSettings s(path_, QSettings::IniFormat);
  s.setValue(keyOf(section, name), value);
  s.sync();
}

void TSettingsStore::WriteInteger(const QString& section, const QString& name, int value) {
  WriteString(section, name, QString::number(value));
}

void TSettingsStore::WriteBool(const QString& section, const QString& name, bool value) {
  WriteInteger(section, name, value ? 1 : 0);
}

void TSettingsStore::DeleteValue(const QString& section, const QString& name) {
  QSettings s(path_, QSettings::IniFormat);
  s.remove(keyOf(section, name));
  s.sync();
}

}  // namespace qdro
