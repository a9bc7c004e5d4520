#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace qdro {

// A file beside the program opened for reading only when it is a regular
// file: a FIFO would block the open or the read, a link to a device would read
// for ever, and a folder has nothing to read. Anything else counts as missing.
// The open never blocks, never follows into a FIFO's writer, and the
// descriptor does not leak into child processes.
class TRegularFile {
public:
  explicit TRegularFile(const QString& path);
  ~TRegularFile();
  TRegularFile(const TRegularFile&) = delete;
  TRegularFile& operator=(const TRegularFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  qint64 Size() const { return size_; }
  // The whole file, or nothing when it holds more than maxBytes or a read fails;
  // a file larger than the bound is refused before anything is read.
  std::optional<QByteArray> ReadAll(qint64 maxBytes) const;
  // `length` bytes from `offset` on; nothing when the file does not hold them all.
  std::optional<QByteArray> ReadAt(quint64 offset, quint64 length) const;
  // A name that opens this very file again, for libraries that open files
  // only by name: between the check and their open no other file can take
  // its place.
  QByteArray ReopenName() const;

private:
  int fd_ = -1;
  qint64 size_ = 0;
};

// The whole regular file at path, or nothing when it is missing, not a regular
// file, larger than maxBytes or unreadable.
std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes);

}  // namespace qdro
