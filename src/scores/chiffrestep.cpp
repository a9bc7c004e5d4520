#include "scores/chiffrestep.h"

#include <cmath>

namespace qdro {

namespace {

using u128 = unsigned __int128;

// (Sig + s) * 2^Exp for some 0 <= s < 1; Sticky says whether s is above 0.
struct TExact {
  u128 Sig;
  int Exp;
  bool Sticky;
};

int BitLength(u128 v) {
  int n = 0;
  for (; v != 0; v >>= 1) ++n;
  return n;
}

// Rounds to at most `bits` significant bits, to nearest, ties to even. A
// value with Sticky set must carry more than `bits` significant bits, so that
// the sticky part lies below the rounding position.
TExact RoundTo(TExact v, int bits) {
  const int drop = BitLength(v.Sig) - bits;
  if (drop <= 0) return {v.Sig, v.Exp, false};
  const u128 rest = v.Sig & ((u128{1} << drop) - 1);
  const u128 half = u128{1} << (drop - 1);
  u128 sig = v.Sig >> drop;
  if (rest > half || (rest == half && (v.Sticky || (sig & 1) != 0))) ++sig;
  int exp = v.Exp + drop;
  if (BitLength(sig) > bits) {
    sig >>= 1;
    ++exp;
  }
  return {sig, exp, false};
}

// What an extended result does when it is stored into a double.
double ExtendedToDouble(TExact v) {
  const TExact extended = RoundTo(v, 64);
  const TExact dbl = RoundTo(extended, 53);
  return std::ldexp(static_cast<double>(static_cast<uint64_t>(dbl.Sig)), dbl.Exp);
}

// x = Mantissa * 2^Exp with an integer mantissa below 2^53.
struct TDoubleParts {
  uint64_t Mantissa;
  int Exp;
};

TDoubleParts Split(double x) {
  int exp = 0;
  const double fraction = std::frexp(x, &exp);
  return {static_cast<uint64_t>(std::ldexp(fraction, 53)), exp - 53};
}

}  // namespace

double ChiffreStart(uint64_t magnitude) {
  if (magnitude == 0) return 0.0;
  // magnitude / (Pi * 2^-62) by long division, one quotient bit at a time,
  // until the quotient has two bits more than the extended mantissa; the
  // remainder tells whether anything is left below them.
  u128 quotient = magnitude / kPiMantissa;
  u128 remainder = magnitude % kPiMantissa;
  int shifts = 0;
  while (BitLength(quotient) < 66) {
    remainder <<= 1;
    quotient <<= 1;
    if (remainder >= kPiMantissa) {
      remainder -= kPiMantissa;
      quotient |= 1;
    }
    ++shifts;
  }
  return ExtendedToDouble({quotient, 62 - shifts, remainder != 0});
}

double ChiffreNext(double x) {
  if (x == 0.0) return ExtendedToDouble({kPiMantissa, -62, false});
  const TDoubleParts p = Split(x);
  const u128 product = u128{p.Mantissa} * 997;  // below 2^63: exact
  if (p.Exp >= -62) {
    return ExtendedToDouble({(product << (p.Exp + 62)) + kPiMantissa, -62, false});
  }
  if (p.Exp >= -62 - 64) {
    return ExtendedToDouble({(u128{kPiMantissa} << (-62 - p.Exp)) + product, p.Exp, false});
  }
  // The product is below a quarter of pi's last place: the sum rounds to pi.
  return ExtendedToDouble({kPiMantissa, -62, false});
}

uint64_t ChiffreShift(uint64_t n, double x) {
  if (x == 0.0) return 0;
  const TDoubleParts p = Split(x);
  if (-p.Exp >= 128) return 0;
  return static_cast<uint64_t>((u128{p.Mantissa} * n) >> -p.Exp);
}

}  // namespace qdro
