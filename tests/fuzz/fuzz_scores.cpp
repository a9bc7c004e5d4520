// Any bytes as stored score rows, one per line, both as they are and
// unscrambled first: the table read from them keeps its own order (scores 0 or
// more, best first, names of at most 25 characters).
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "scores/chiffre.h"
#include "scores/hightable.h"

namespace {

void Check(const qdro::THighTable& t) {
  for (int k = 0; k < qdro::THighTable::kRows; ++k) {
    bool ok = t.Scores[k] >= 0 && t.Names[k].size() <= qdro::kMaxNameLength;
    if (k > 0) ok = ok && t.Scores[k] <= t.Scores[k - 1];
    if (!ok) {
      std::fprintf(stderr, "fuzz_scores: row %d breaks the table's order\n", k);
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qdro::TChiffre chiffre;
  const QList<QByteArray> lines =
      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\n');
  std::array<QString, qdro::THighTable::kRows> plain;
  std::array<QString, qdro::THighTable::kRows> scrambled;
  for (int k = 0; k < qdro::THighTable::kRows && k < lines.size(); ++k) {
    plain[k] = QString::fromUtf8(lines[k]);
    scrambled[k] = chiffre.Decode(plain[k]);
  }
  Check(qdro::THighTable::FromRows(plain));
  Check(qdro::THighTable::FromRows(scrambled));
  return 0;
}
