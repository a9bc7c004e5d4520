#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/inifile.h"
#include "platform/storefile.h"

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

// What the store could not do, for the player to be told.
struct TStoreFailure {
  enum TKind {
    NotSaved,   // nothing of the save reached the file
    KeptAside,  // the file could not be read whole; it was renamed, and the save went on
  };
  TKind Kind = NotSaved;
  QString File;
  QString Reason;
  QString KeptAs;  // KeptAside: the file's new name
};

// The per-user settings store: string values in named sections below one
// application key, kept in an INI file that QSettings reads too. Section
// names compare without regard to case, as the original store did, so
// "common" and "Common" are one section. The file is read once, when the
// store is made; every read after that is answered from memory, and every
// save writes the whole file anew and replaces the old one atomically, so a
// crash never leaves half a file behind. A damaged line of the file costs
// that line only. A file that cannot be read whole (too large, not a
// regular file, unreadable) is never written over: the first save renames
// it to a dated name beside the new one and says so.
class TSettingsStore {
public:
  // Told whenever a save could not be written, or had to keep the old file aside.
  using TFailureHandler = std::function<void(const TStoreFailure&)>;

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
  // the file could not be written, and then nothing of it is stored. What
  // another process saved since this store read the file is kept.
  bool Write(const TStoreBatch& batch);
  // One value, saved on its own.
  void WriteString(const QString& section, const QString& name, const QString& value);
  void WriteInteger(const QString& section, const QString& name, int value);
  void WriteBool(const QString& section, const QString& name, bool value);
  void DeleteValue(const QString& section, const QString& name);

  void SetFailureHandler(TFailureHandler handler) { onFailure_ = std::move(handler); }
  const QString& FileName() const { return path_; }

private:
  void Load();
  bool CatchUp();
  bool Save(const TStoreBatch& batch);
  bool Fail(const QString& reason);

  QString path_;
  TIniMap values_;
  TFileStamp stamp_;    // the file as last read or written
  QString unreadable_;  // why the file could not be read whole; empty when it could
  TFailureHandler onFailure_;
};

}  // namespace qdro
