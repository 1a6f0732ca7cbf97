#include "console/numbers/nearest_double.h"

#include <cmath>

#include "console/numbers/nearest_to_binary_digits.h"
#include "console/numbers/nearest_to_decimal_digits.h"

namespace norvale {
namespace {

// The magnitude lies in [radix^(scale - step), radix^scale), step being one
// digit: beyond these scales it overflows, or rounds to zero, for certain, and
// the conversions below need not see exponents of any size.
struct ScaleBounds {
  std::int64_t overflow;   // scale at or above: beyond the largest double
  std::int64_t underflow;  // scale at or below: below half the smallest subnormal
};
constexpr ScaleBounds kDecimalBounds{310, -324};  // 10^309 > 1.8e308; 10^-324 < 2.47e-324
constexpr ScaleBounds kHexBounds{1028, -1075};    // 2^1024; 2^-1075

}  // namespace

Converted<double> NearestDouble(const SignificantDigits& digits, bool hex, std::int64_t exponent,
                                bool negative) {
  const double zero = negative ? -0.0 : 0.0;
  if (digits.IsZero()) return {zero};
  // A hexadecimal digit is four binary places.
  const std::int64_t scale = (hex ? 4 * digits.Place() : digits.Place()) + exponent;
  const ScaleBounds bounds = hex ? kHexBounds : kDecimalBounds;
  if (scale >= bounds.overflow) return {0, ConversionFailure::range};
  if (scale <= bounds.underflow) return {zero};

  const double magnitude = hex ? NearestToBinaryDigits(digits, scale) : NearestToDecimalDigits(digits, scale);
  if (std::isinf(magnitude)) return {0, ConversionFailure::range};
  return {negative ? -magnitude : magnitude};
}

}  // namespace norvale
