#pragma once

#include <cstdint>

namespace qdro {

// The number sequence behind the score scrambler. Every step rounds first to
// a 64-bit mantissa, as 80-bit extended arithmetic does, and then to a double;
// both roundings go to the nearest value, ties to even. The results are
// computed with integer arithmetic on the mantissas, so they are the same on
// every platform and do not depend on the width of long double.

// The extended-precision pi (mantissa C90FDAA22168C235, exponent 1).
inline constexpr uint64_t kPiMantissa = 0xC90FDAA22168C235ull;

// magnitude / pi: the quotient rounded to a 64-bit mantissa, then to a double.
double ChiffreStart(uint64_t magnitude);

// x * 997 + pi for 0 <= x < 1: the product is exact, the sum is rounded to a
// 64-bit mantissa and then to a double.
double ChiffreNext(double x);

// floor(n * x) for 0 <= x < 1, without rounding the product first (a rounded
// product can reach n when x is just below 1).
uint64_t ChiffreShift(uint64_t n, double x);

}  // namespace qdro
