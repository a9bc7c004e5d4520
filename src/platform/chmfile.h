#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct chmFile;

namespace qdro {

// Read access to a compiled HTML help file. Object paths are absolute inside the
// file ("/de/index.html").
class TChmFile {
public:
  // Null when the file is missing, not a regular file or not a compiled help file.
  static std::unique_ptr<TChmFile> Open(const QString& path);
  ~TChmFile();
  TChmFile(const TChmFile&) = delete;
  TChmFile& operator=(const TChmFile&) = delete;

  bool Contains(const QString& object) const;
  // The object's bytes; empty when it is not in the file or cannot be read
  // whole (its stored length is more than the file can hold, or its data ends
  // short).
  QByteArray Retrieve(const QString& object) const;
  // The page a context number stands for, empty when the file does not map it.
  QString ContextTopic(uint32_t context) const;
  // Every stored file (no folders, no internal tables).
  QStringList Objects() const;

private:
  TChmFile(chmFile* handle, quint64 fileSize) : handle_(handle), fileSize_(fileSize) {}
  // The compiler stores the page's path as it was on the build machine; the
  // object is found by dropping leading folders until what is left is stored.
  QString StoredTail(const QString& path) const;

  chmFile* handle_;
  quint64 fileSize_;
};

}  // namespace qdro
