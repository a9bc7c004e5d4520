#include "scores/chiffre.h"

#include <algorithm>
#include <cmath>

#include "scores/chiffrestep.h"

namespace qdro {

namespace {

const QString kDefaultAlphabet =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

constexpr int64_t kDefaultKey = 28417;
// Old notes give this bound in two forms that disagree (4768940382, and
// 0x8EBEBABA); both lie above every 32-bit magnitude, so the bound only
// matters for keys we never use (28417 is the only key in use). The
// hexadecimal form is kept.
constexpr int64_t kKeyLimit = 0x8EBEBABA;

uint64_t Magnitude(int64_t k) {
  return k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k);
}

}  // namespace

TChiffre::TChiffre() { Init(QString(), 0); }

TChiffre::TChiffre(const QString& alphabet, int32_t key) { Init(alphabet, key); }

void TChiffre::Init(const QString& alphabet, int32_t key) {
  alphabet_ = alphabet.isEmpty() ? kDefaultAlphabet : alphabet;
  // Taken in 64 bits so that the most negative key has a magnitude too.
  const int64_t magnitude = std::abs(static_cast<int64_t>(key));
  key_ = magnitude == 0 ? kDefaultKey : std::min(magnitude, kKeyLimit);
}

QString TChiffre::Encode(const QString& text) const { return Transform(text, key_); }

QString TChiffre::Decode(const QString& text) const { return Transform(text, -key_); }

QString TChiffre::Transform(const QString& text, int64_t k) const {
  QString result = text;
  const auto n = static_cast<uint64_t>(alphabet_.size());
  double x = ChiffreStart(Magnitude(k));
  for (QChar& c : result) {
    x -= std::trunc(x);
    const uint64_t shift = ChiffreShift(n, x);
    x = ChiffreNext(x);
    const qsizetype i = alphabet_.indexOf(c);
    if (i < 0) continue;
    const uint64_t index =
        k < 0 ? static_cast<uint64_t>(i) + n - shift : static_cast<uint64_t>(i) + shift;
    c = alphabet_[static_cast<qsizetype>(index % n)];
  }
  return result;
}

}  // namespace qdro
