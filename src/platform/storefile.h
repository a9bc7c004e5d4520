#pragma once

#include <QString>
#include <cstdint>

#include "platform/inifile.h"

namespace qdro {

// Which file a path names and its state: a save compares it with the state
// it last read or wrote to see whether another process has saved meanwhile.
struct TFileStamp {
  int64_t Device = -1;  // all -1: nothing there
  int64_t Inode = -1;
  int64_t Size = -1;
  int64_t ModifiedNs = -1;

  bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const QString& path);

// A store file larger than this is not the game's (the full set of tables
// takes a few kilobytes): it is neither read nor ever written over.
constexpr int64_t kMaxStoreBytes = int64_t{64} << 20;

struct TStoreFileRead {
  TIniMap Values;
  TFileStamp Stamp;
  // Why the file could not be read whole; empty when it was, or when there
  // is no file.
  QString Problem;
};

// Reads the store only when it is a regular file of at most kMaxStoreBytes;
// opening never waits (a FIFO or a device is refused, not read).
TStoreFileRead ReadStoreFile(const QString& path);

// Renames the file (or whatever the path names) to a dated name beside it,
// never over another file. Returns the new name, or empty with the reason.
QString KeepAside(const QString& path, QString& reason);

// Deletes what interrupted saves leave beside the store: the save's copy
// ("<name>.XXXXXX", six random letters) and the lock's removal guards
// ("<name>.lock.rmlock", ".rmlock.rmlock", ...). Only regular files are
// deleted, never what a link points to, and never a suffix that reads as a
// word (".backup", ".BACKUP", ".Backup"), which a player may have chosen.
// Call it while holding the store's lock, so that no live save's copy is
// taken for a leftover.
void RemoveLeftovers(const QString& path);

}  // namespace qdro
