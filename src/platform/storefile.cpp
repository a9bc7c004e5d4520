/*
 * Reads the store file through POSIX calls with type and size checks, and fingerprints files by
 * device, inode, size and nanosecond modification time. It also renames unreadable files aside and
 * deletes what interrupted saves leave. ReadStoreFile opens without blocking, and ReadOpenFile
 * checks the opened descriptor with fstat. ReadBounded then reads at most one buffer past
 * kMaxStoreBytes before ParseIni sees the bytes.
 */
#include "platform/storefile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qdro {

namespace {

TFileStamp StampOf(const struct stat& st) {
  return {static_cast<int64_t>(st.st_dev), static_cast<int64_t>(st.st_ino),
          static_cast<int64_t>(st.st_size),
          int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
}

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Up to one byte more than the bound, so that a file that grew after its
// size was taken is still seen to be too large.
bool ReadBounded(int fd, int64_t expected, QByteArray& bytes) {
  bytes.reserve(expected + 1);
  char buffer[1 << 16];
  // The loop stops once more than kMaxStoreBytes are held, so a file that keeps growing cannot be
  // read without end; EINTR retries the read.
  while (bytes.size() <= kMaxStoreBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    bytes.append(buffer, n);
  }
  return true;
}

QString TooLarge() { return QStringLiteral("it is larger than %1 MB").arg(kMaxStoreBytes >> 20); }

void ReadOpenFile(int fd, TStoreFileRead& result) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result.Problem = ErrnoText();
    return;
  }
  result.Stamp = StampOf(st);
  if (!S_ISREG(st.st_mode)) {
    result.Problem = QStringLiteral("it is not a regular file");
    return;
  }
  // The size is checked before reading and again after it, since the file may grow between fstat
  // and read.
  if (st.st_size > kMaxStoreBytes) {
    result.Problem = TooLarge();
    return;
  }
  QByteArray bytes;
  if (!ReadBounded(fd, st.st_size, bytes)) {
    result.Problem = ErrnoText();
  } else if (bytes.size() > kMaxStoreBytes) {
    result.Problem = TooLarge();
  } else {
    result.Values = ParseIni(bytes);
  }
}

bool IsLeftoverName(const QString& name, const QString& storeName) {
  static const QRegularExpression kLockGuards(QStringLiteral("^lock(\\.rmlock)+$"));
  static const QRegularExpression kSaveCopy(QStringLiteral("^[A-Za-z]{6}$"));
  static const QRegularExpression kWord(QStringLiteral("^([a-z]{6}|[A-Z]{6}|[A-Z][a-z]{5})$"));
  if (!name.startsWith(storeName + QLatin1Char('.'))) return false;
  const QString suffix = name.sliced(storeName.size() + 1);
  if (kLockGuards.match(suffix).hasMatch()) return true;
  // Six letters that are not all lower case, all upper case or capitalised count as a save copy,
  // so ".qWeRtY" goes and ".backup" stays; the live ".lock" matches neither pattern and is kept.
  return kSaveCopy.match(suffix).hasMatch() && !kWord.match(suffix).hasMatch();
}

bool Exists(const QByteArray& path) {
  struct stat st {};
  // Any lstat error but ENOENT counts as taken, so a name that cannot be checked is skipped.
  return ::lstat(path.constData(), &st) == 0 || errno != ENOENT;
}

}  // namespace

TFileStamp StampOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return StampOf(st);
}

TStoreFileRead ReadStoreFile(const QString& path) {
  TStoreFileRead result;
  // O_NONBLOCK keeps open from waiting on a FIFO; ReadOpenFile then refuses anything that is not a
  // regular file.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A missing file is not a problem: the result stays empty, with an all -1 stamp.
    if (errno != ENOENT) {
      result.Problem = ErrnoText();
      result.Stamp = StampOf(path);
    }
    return result;
  }
  ReadOpenFile(fd, result);
  ::close(fd);
  return result;
}

QString KeepAside(const QString& path, QString& reason) {
  const QString dated = path + QStringLiteral(".unread-") +
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const QByteArray from = QFile::encodeName(path);
  // Tries the dated name first, then the names ending "-2" up to "-100". The first free name is
  // used, and a failing rename ends the search.
  for (int n = 1; n <= 100; ++n) {
    QString name = n == 1 ? dated : dated + QStringLiteral("-%1").arg(n);
    const QByteArray to = QFile::encodeName(name);
    if (Exists(to)) continue;
    if (::rename(from.constData(), to.constData()) == 0) return name;
    reason = ErrnoText();
    return {};
  }
  reason = QStringLiteral("no free name beside it");
  return {};
}

void RemoveLeftovers(const QString& path) {
  const QFileInfo store(path);
  DIR* dir = ::opendir(QFile::encodeName(store.absolutePath()).constData());
  if (!dir) return;
  const QString storeName = store.fileName();
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsLeftoverName(QFile::decodeName(entry->d_name), storeName)) continue;
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW checks the entry itself, so a link is never followed and only regular
    // files are unlinked; an unlink failure is ignored.
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode)) {
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

}  // namespace qdro
