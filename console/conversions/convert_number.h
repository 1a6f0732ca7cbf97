#pragma once

#include <string_view>

#include "console/numbers/conversion.h"

namespace norvale {

// A decimal (1_000.5e-3) or hexadecimal (0x1.8p1) number, or inf, infinity or
// nan in any case, to the nearest double, ties to the even significand, every
// digit counted. Overflow is a range failure; underflow gives a subnormal or a
// zero with the text's sign. The conversion of a whole text, as the format
// defines it; a token read from the input takes the same way without its text
// (NumberToken).
Converted<double> ConvertNumber(std::string_view text);

}  // namespace norvale
