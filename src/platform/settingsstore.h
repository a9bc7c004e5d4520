#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace qdro {

// Values that are saved together: the store writes them in one replacement of
// its file, so either every one of them is stored or none is.
class TStoreBatch {
public:
  void WriteString(const QString& section, const QString& name, const QString& value);
  void WriteInteger(const QString& section, const QString& name, int value);
  void WriteBool(const QString& section, const QString& name, bool value);
  void DeleteValue(const QString& section, const QString& name);

private:
  friend class TSettingsStore;
  struct TItem {
    QString Key;
    std::optional<QString> Value;  // none deletes the value
  };
  std::vector<TItem> items_;
};

// The per-user settings store: string values in named sections below one
// application key. Section names compare without regard to case, as the
// original store did, so "common" and "Common" are one section. Every call
// opens the store, reads or writes and closes it again; a write replaces the
// file atomically, so a crash never leaves half a file behind.
class TSettingsStore {
public:
  // Told the file and the reason whenever a write could not be saved.
  using TFailureHandler = std::function<void(const QString& file, const QString& reason)>;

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

  // Saves the whole batch at once; false (and the failure handler told) when
  // the file could not be written, and then nothing of it is stored.
  bool Write(const TStoreBatch& batch);
  // One value, saved on its own.
  void WriteString(const QString& section, const QString& name, const QString& value);
  void WriteInteger(const QString& section, const QString& name, int value);
  void WriteBool(const QString& section, const QString& name, bool value);
  void DeleteValue(const QString& section, const QString& name);

  void SetFailureHandler(TFailureHandler handler) { onFailure_ = std::move(handler); }
  const QString& FileName() const { return path_; }

private:
  QString path_;
  TFailureHandler onFailure_;
};

}  // namespace qdro
