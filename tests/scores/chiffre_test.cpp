// The scrambler's number sequence must match 80-bit extended rounding bit for
// bit: stored tables are only readable if every build scrambles alike.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "qstringprint.h"
#include "scores/chiffre.h"
#include "scores/chiffrestep.h"

namespace qdro {
namespace {

// The 80-bit extended format has a 64-bit mantissa; where long double has any other width, the
// reference comparisons are skipped.
constexpr bool kX87 = std::numeric_limits<long double>::digits == 64;

// The sequence done the plain way, for machines whose long double is the
// 80-bit extended format.
long double ExtendedPi() { return std::ldexp(static_cast<long double>(kPiMantissa), -62); }

// The start is the key's magnitude divided by pi in extended precision, rounded to double only
// once at the end.
double ReferenceStart(uint64_t magnitude) {
  return static_cast<double>(static_cast<long double>(magnitude) / ExtendedPi());
}

// Multiplies by 997 and adds pi in extended precision, with a single rounding to double.
double ReferenceNext(double x) {
  return static_cast<double>(static_cast<long double>(x) * 997.0L + ExtendedPi());
}

QString ReferenceTransform(const QString& alphabet, const QString& text, int64_t k) {
  const auto n = static_cast<int>(alphabet.size());
  // Negating through uint64_t gives the magnitude even for the most negative key: INT32_MIN gives
  // 2147483648.
  double x = ReferenceStart(k < 0 ? -static_cast<uint64_t>(k) : static_cast<uint64_t>(k));
  QString out = text;
  for (QChar& c : out) {
    // x is never negative here, so the shift s lies in 0..n-1, or in -(n-1)..0 for a negative key.
    x -= std::trunc(x);
    int s = static_cast<int>(static_cast<long double>(n) * x);
    if (k < 0) s = -s;
    // The sequence advances for every character, whether or not it is in the alphabet.
    x = ReferenceNext(x);
    const auto i = alphabet.indexOf(c);
    // Adding n keeps the index non-negative when s is negative: with n = 62, i = 3 and s = -10 it
    // gives 55 % 62 = 55.
    if (i >= 0) c = alphabet[(i + n + s) % n];
  }
  return out;
}

QString RandomText(std::mt19937_64& rng, int length) {
  // Besides letters and digits, the pool holds characters outside the default alphabet, so
  // pass-through is covered too.
  static const QString pool =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,. -äöüßÄ€");
  QString t;
  for (int i = 0; i < length; ++i) t += pool[static_cast<qsizetype>(rng() % pool.size())];
  return t;
}

TEST(ChiffreStep, StartMatchesExtendedDivision) {
  if (!kX87) GTEST_SKIP() << "long double is not the 80-bit extended format here";
  std::mt19937_64 rng(1);
  for (uint64_t k : {uint64_t{1}, uint64_t{2}, uint64_t{3}, uint64_t{28417}, uint64_t{0x7FFFFFFF},
                     uint64_t{0x80000000}, uint64_t{0x8EBEBABA}, ~uint64_t{0}}) {
    EXPECT_EQ(ChiffreStart(k), ReferenceStart(k)) << k;
  }
  for (int i = 0; i < 200000; ++i) {
    // Odd rounds shift a full 64-bit draw right by 0 to 63 bits to cover every magnitude; even
    // rounds stay at or below 2^31, the largest magnitude a 32-bit key has.
    const uint64_t k = i % 2 ? rng() >> (rng() % 64) : rng() % 0x80000001;
    ASSERT_EQ(ChiffreStart(k), ReferenceStart(k)) << k;
  }
}

TEST(ChiffreStep, NextMatchesExtendedSum) {
  if (!kX87) GTEST_SKIP() << "long double is not the 80-bit extended format here";
  std::mt19937_64 rng(2);
  EXPECT_EQ(ChiffreNext(0.0), ReferenceNext(0.0));
  EXPECT_EQ(ChiffreNext(std::nextafter(1.0, 0.0)), ReferenceNext(std::nextafter(1.0, 0.0)));
  EXPECT_EQ(ChiffreNext(DBL_TRUE_MIN), ReferenceNext(DBL_TRUE_MIN));
  for (int i = 0; i < 500000; ++i) {
    // Random mantissas at every scale, the small ones included, where the
    // product meets pi's last places.
    const double x =
        std::ldexp(static_cast<double>(rng() >> 11), -53 - static_cast<int>(rng() % 90));
    ASSERT_EQ(ChiffreNext(x), ReferenceNext(x)) << std::hexfloat << x;
  }
}

// Values where rounding straight to a double would give the neighbour: they
// pin the rounding through the 64-bit mantissa on every machine.
TEST(ChiffreStep, PinnedDoubleRoundings) {
  EXPECT_EQ(ChiffreNext(0x1.458f213053333p-1), 0x1.3e8bbac591446p+9);
  EXPECT_EQ(ChiffreNext(0x1.5df2ff23b4b33p-1), 0x1.564af69ec7f24p+9);
  EXPECT_EQ(ChiffreStart(1290794), 0x1.913e1f7042324p+18);
  EXPECT_EQ(ChiffreStart(7572700), 0x1.263f0a3369b8cp+21);
}

TEST(ChiffreStep, ShiftIsTheExactFloor) {
  const double belowOne = std::nextafter(1.0, 0.0);
  EXPECT_EQ(ChiffreShift(62, belowOne), 61u);  // 62 * x rounded in double would be 62
  // 0.5 is exact and gives 31; zero and the smallest subnormal both give 0.
  EXPECT_EQ(ChiffreShift(62, 0.5), 31u);
  EXPECT_EQ(ChiffreShift(62, 0.0), 0u);
  EXPECT_EQ(ChiffreShift(62, DBL_TRUE_MIN), 0u);
}

TEST(Chiffre, TransformMatchesExtendedArithmetic) {
  if (!kX87) GTEST_SKIP() << "long double is not the 80-bit extended format here";
  std::mt19937_64 rng(3);
  const TChiffre c;
  for (int i = 0; i < 3000; ++i) {
    // Any 32-bit pattern, so about half the keys are negative and their shifts run backwards.
    const auto k = static_cast<int32_t>(static_cast<uint32_t>(rng()));
    const QString text = RandomText(rng, static_cast<int>(rng() % 80));
    ASSERT_EQ(c.Transform(text, k), ReferenceTransform(c.Alphabet(), text, k)) << k;
  }
}

// Worked out with the plain extended-precision computation above; they catch
// a drift on machines where that comparison cannot run.
TEST(Chiffre, PinnedEncodings) {
  const TChiffre c;
  EXPECT_EQ(c.Encode(QStringLiteral("0,Mr. Brain")), QStringLiteral("P,qz. w8b8a"));
  EXPECT_EQ(c.Encode(QStringLiteral("12345,Ann")), QStringLiteral("QyXCY,v4o"));
  EXPECT_EQ(c.Encode(QString(40, QLatin1Char('a'))),
            QStringLiteral("zW4i3KLrb0NnvvV7OgRiUuyPqkczp9kjNEmEXpNs"));
  // An empty alphabet falls back to the 62-character default, as the last check of OwnAlphabet
  // shows.
  EXPECT_EQ(TChiffre(QString(), 1).Encode(QStringLiteral("Quadrillo")),
            QStringLiteral("jOmIA1Nf4"));
  // Its magnitude is 2^31, one past INT32_MAX.
  EXPECT_EQ(TChiffre(QString(), INT32_MIN).Encode(QStringLiteral("Quadrillo")),
            QStringLiteral("zk7k3mEew"));
}

TEST(Chiffre, DecodeUndoesEncodeAndBack) {
  std::mt19937_64 rng(4);
  const QString texts[] = {QString(), QStringLiteral("0,Mr. Brain"),
                           QStringLiteral("987654,Jörg, der Große"), RandomText(rng, 300),
                           QString(300, QLatin1Char('Z'))};
  const int32_t keys[] = {0, 1, -1, 28417, 1000003, INT32_MAX, INT32_MIN};
  for (int32_t key : keys) {
    const TChiffre c(QString(), key);
    for (const QString& t : texts) {
      // Both orders must round-trip and keep the length, for empty text, for characters outside
      // the alphabet and for the extreme keys.
      EXPECT_EQ(c.Decode(c.Encode(t)), t) << key;
      EXPECT_EQ(c.Encode(c.Decode(t)), t) << key;
      EXPECT_EQ(c.Encode(t).size(), t.size());
    }
  }
}

TEST(Chiffre, KeySignAndZero) {
  const TChiffre zero(QString(), 0), plus(QString(), 28417), minus(QString(), -28417);
  // Key() is the magnitude, with 0 replaced by 28417, so the three ciphers below all encode alike.
  EXPECT_EQ(zero.Key(), 28417);
  EXPECT_EQ(minus.Key(), 28417);
  EXPECT_EQ(TChiffre(QString(), INT32_MIN).Key(), int64_t{1} << 31);
  const QString row = QStringLiteral("31337,Some Body 42");
  EXPECT_EQ(zero.Encode(row), plus.Encode(row));
  EXPECT_EQ(minus.Encode(row), plus.Encode(row));
  EXPECT_NE(plus.Encode(row), row);
}

TEST(Chiffre, CharactersOutsideTheAlphabetStayButUseTheirStep) {
  const TChiffre c;
  const QString outside = QStringLiteral(",. -äöüÄÖÜß€");
  EXPECT_EQ(c.Encode(outside), outside);
  EXPECT_EQ(c.Decode(outside), outside);
  // The comma stays in place; what follows it is shifted as if the comma
  // were a letter.
  const QString withComma = c.Encode(QStringLiteral("AAA,AAA"));
  const QString letters = c.Encode(QStringLiteral("AAAAAAA"));
  EXPECT_EQ(withComma[3], QLatin1Char(','));
  EXPECT_EQ(withComma.left(3) + withComma.mid(4), letters.left(3) + letters.mid(4));
}

TEST(Chiffre, OwnAlphabet) {
  const TChiffre c(QStringLiteral("xyz"), 7);
  EXPECT_EQ(c.Alphabet(), QStringLiteral("xyz"));
  const QString text = QStringLiteral("xyzXYZabc xyz");
  const QString enc = c.Encode(text);
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Only x, y and z are in this alphabet: the uppercase letters, abc and the space must come out
    // unchanged, and x, y, z may only turn into one another.
    if (QStringLiteral("xyz").contains(text[i])) {
      EXPECT_TRUE(QStringLiteral("xyz").contains(enc[i]));
    } else {
      EXPECT_EQ(enc[i], text[i]);
    }
  }
  EXPECT_EQ(c.Decode(enc), text);
  EXPECT_EQ(TChiffre(QString(), 5).Alphabet().size(), 62);
}

}  // namespace
}  // namespace qdro
