// Any bytes as the help file: it opens or is refused, and finding both start
// pages and reading every object it lists never crashes, hangs or leaks; no
// object read comes out longer than the reader's bounds allow.
#include <QFile>
#include <QTemporaryDir>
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
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("qdro.chm"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const auto file = qdro::TChmFile::Open(path);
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
