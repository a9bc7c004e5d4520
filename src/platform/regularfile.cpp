/*
 * Holds a read-only descriptor kept only for regular files. The size fstat gives at open bounds
 * ReadAll and ReadAt, which use pread at explicit offsets, so the two share no file position.
 */
#include "platform/regularfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace qdro {

TRegularFile::TRegularFile(const QString& path) {
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  // fstat on the open descriptor, not stat on the name, so the file checked is the one read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return;
  }
  fd_ = fd;
  size_ = st.st_size;
}

TRegularFile::~TRegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<QByteArray> TRegularFile::ReadAll(qint64 maxBytes) const {
  if (fd_ < 0 || size_ > maxBytes) return std::nullopt;
  // The file may grow while it is read: one byte more than allowed tells.
  QByteArray bytes(static_cast<qsizetype>(size_) + 1, Qt::Uninitialized);
  qsizetype done = 0;
  while (true) {
    if (done == bytes.size()) {
      // When the buffer is full and already past maxBytes, the file is too large; otherwise the
      // buffer doubles, capped at maxBytes + 1 so that growth past the bound still shows.
      if (done > maxBytes) return std::nullopt;
      bytes.resize(std::min<qsizetype>(2 * done, static_cast<qsizetype>(maxBytes) + 1));
    }
    const ssize_t n =
        ::pread(fd_, bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    done += n;
  }
  bytes.resize(done);
  return bytes;
}

std::optional<QByteArray> TRegularFile::ReadAt(quint64 offset, quint64 length) const {
  const auto size = static_cast<quint64>(size_);
  // With offset at most size, size - offset cannot wrap, and comparing against it keeps offset +
  // length from overflowing.
  if (fd_ < 0 || offset > size || length > size - offset) return std::nullopt;
  QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pread(fd_, bytes.data() + done, static_cast<size_t>(bytes.size() - done),
                              static_cast<off_t>(offset) + done);
    if (n < 0 && errno == EINTR) continue;
    // A read returning 0 before length bytes have arrived fails the whole call instead of
    // returning fewer bytes.
    if (n <= 0) return std::nullopt;
    done += n;
  }
  return bytes;
}

// The name reaches this file only while the descriptor is open.
QByteArray TRegularFile::ReopenName() const { return "/proc/self/fd/" + QByteArray::number(fd_); }

std::optional<QByteArray> ReadRegularFile(const QString& path, qint64 maxBytes) {
  return TRegularFile(path).ReadAll(maxBytes);
}

}  // namespace qdro
