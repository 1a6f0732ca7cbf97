#pragma once

#include <cstdint>

#include "console/numbers/significant_digits.h"

namespace norvale {

// The double nearest to 0.h1h2h3... x 2^scale for hexadecimal digits, ties to
// the even significand, subnormals rounded once; infinity beyond the largest
// double. The scale lies within a few thousand of zero.
double NearestToBinaryDigits(const SignificantDigits& digits, std::int64_t scale);

}  // namespace norvale
