// Any bytes as the help file: it opens or is refused, and finding both start
// pages and reading every object it lists never crashes, hangs or leaks; no
// object read comes out longer than the reader's bounds allow.
#include <sys/mman.h>
#include <unistd.h>

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/chmfile.h"

namespace {

// The compressed-object bound of the reader; a stored object is bounded by the file.
constexpr qsizetype kLargestObject = 16 << 20;
// Enough objects to reach past the directory's first chunk without making one
// input cost as much as thousands.
constexpr int kObjectsRead = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A file in memory: the reader opens it by name like any other, without a
  // disk write for every input.
  static const int fd = memfd_create("qdro.chm", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
    std::abort();
  const auto file = qdro::TChmFile::Open(QStringLiteral("/proc/self/fd/%1").arg(fd));
  if (!file) return 0;
  file->ContextTopic(1);
  file->ContextTopic(2);
  int read = 0;
  for (const QString& object : file->Objects()) {
    if (++read > kObjectsRead) break;
    if (file->Retrieve(object).size() > std::max<qsizetype>(kLargestObject, qsizetype(size))) {
      std::fprintf(stderr, "fuzz_chm: %s reads longer than the bounds\n", qPrintable(object));
      std::abort();
    }
  }
  return 0;
}
