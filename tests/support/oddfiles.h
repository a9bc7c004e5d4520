#pragma once

// Files that are not what a reader expects under a name: a FIFO with no
// writer (opening or reading it blocks), a link to an endless device, and a
// sparse file that claims gigabytes without using the disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace qdro::test {

inline bool MakeFifo(const QString& path) {
  QFile::remove(path);
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool LinkToZero(const QString& path) {
  QFile::remove(path);
  return ::symlink("/dev/zero", QFile::encodeName(path).constData()) == 0;
}

// `head` followed by a hole up to `size` bytes.
inline bool MakeSparse(const QString& path, const QByteArray& head, qint64 size) {
  QFile::remove(path);
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  const bool ok = ::write(fd, head.constData(), static_cast<size_t>(head.size())) == head.size() &&
                  ::ftruncate(fd, size) == 0;
  ::close(fd);
  return ok;
}

// The headers of an uncompressed 24-bit BMP of the given size, whose pixel
// rows the file would have to hold after them.
inline QByteArray BmpHeader(qint32 width, qint32 height) {
  const qint64 rows = (qint64{width} * 3 + 3) / 4 * 4 * height;
  QByteArray h(54, '\0');
  const auto put = [&h](int at, quint32 v) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<char>(v >> (8 * i));
  };
  h[0] = 'B';
  h[1] = 'M';
  put(2, static_cast<quint32>(54 + rows));
  put(10, 54);
  put(14, 40);
  put(18, static_cast<quint32>(width));
  put(22, static_cast<quint32>(height));
  h[26] = 1;   // planes
  h[28] = 24;  // bits a pixel
  put(34, static_cast<quint32>(rows));
  return h;
}

}  // namespace qdro::test
