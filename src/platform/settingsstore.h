#pragma once

#include <QString>

namespace qdro {

// The per-user settings store: string values in named sections below one
// application key. Section names compare without regard to case, as the
// original store did, so "common" and "Common" are one section. Every call
// opens the store, reads or writes one value and closes it again; a write
// replaces the file atomically, so a crash never leaves half a file behind.
class TSettingsStore {
public:
  // The store of the current user (organisation "WobblixGames", application
  // "Quadrillo", group "V1").
  TSettingsStore();
  // A store kept in the given INI file (tests, tools).
  explicit TSettingsStore(QString iniPath);

  QString ReadString(const QString& section, const QString& name, const QString& def) const;
  // The default also when the stored text is not a decimal integer.
  int ReadInteger(const QString& section, const QString& name, int def) const;
  // An integer read with default 1 or 0; true when not 0.
  bool ReadBool(const QString& section, const QString& name, bool def) const;
  bool ValueExists(const QString& section, const QString& name) const;

  void WriteString(const QString& section, const QString& name, const QString& value);
  void WriteInteger(const QString& section, const QString& name, int value);
  void WriteBool(const QString& section, const QString& name, bool value);
  void DeleteValue(const QString& section, const QString& name);

  const QString& FileName() const { return path_; }

private:
  QString path_;
};

}  // namespace qdro
