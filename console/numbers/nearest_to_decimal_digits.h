#pragma once

#include <cstdint>

#include "console/numbers/significant_digits.h"

namespace norvale {

// The double nearest to 0.d1d2d3... x 10^scale for decimal digits, ties to
// the even significand; infinity beyond the largest double. The scale lies
// within a few hundred of zero. Digits that are not decimal end the program.
double NearestToDecimalDigits(const SignificantDigits& digits, std::int64_t scale);

}  // namespace norvale
