#pragma once

#include <cstdint>

#include <QString>

namespace qdro {

// Scrambles the high-score rows kept in the settings store: every character
// that occurs in the alphabet is shifted within it by an amount that depends
// on the key and on its position; other characters stay as they are (they
// still use up their position) and the length never changes. Decode undoes
// Encode and vice versa. The shifts come from a sequence of doubles whose
// rounding must match 80-bit extended arithmetic exactly, so the sequence is
// computed with integer arithmetic and gives the same result on every
// platform, whatever its long double is.
class TChiffre {
public:
  // The default alphabet and key (what the game uses).
  TChiffre();
  TChiffre(const QString& alphabet, int32_t key);

  // An empty alphabet means A-Z, a-z, 0-9 in that order; the alphabet's
  // characters must be distinct. Key 0 means 28417; k and -k give the same
  // scrambler.
  void Init(const QString& alphabet, int32_t key);

  QString Encode(const QString& text) const;
  QString Decode(const QString& text) const;
  // The common core: k > 0 shifts forward, -k shifts back by the same
  // amounts.
  QString Transform(const QString& text, int64_t k) const;

  const QString& Alphabet() const { return alphabet_; }
  // 1 .. 2^31 after Init (the magnitude of the most negative 32-bit key is
  // kept exactly, so that key is usable too).
  int64_t Key() const { return key_; }

private:
  QString alphabet_;
  int64_t key_ = 0;
};

}  // namespace qdro
