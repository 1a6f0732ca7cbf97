#pragma once

#include <cstdint>

#include "console/numbers/conversion.h"
#include "console/numbers/significant_digits.h"

namespace norvale {

// The double nearest to 0.digits x base^place x radix^exponent, where radix is
// 10 for decimal digits and 2 for hexadecimal ones; ties to the even
// significand, with the sign of the text, zero included. A magnitude that
// rounds beyond the largest double is a range failure; one below the smallest
// subnormal rounds to a subnormal or to zero and is no failure.
Converted<double> NearestDouble(const SignificantDigits& digits, bool hex, std::int64_t exponent,
                                bool negative);

}  // namespace norvale
