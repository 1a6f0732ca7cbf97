#pragma once

#include <cstddef>

#include "console/text/bounded_text.h"

namespace norvale {

// Room for the longest form, -2.2250738585072014e-308: 24 bytes.
inline constexpr std::size_t kNumberTextCapacity = 32;
using NumberText = BoundedText<kNumberTextCapacity>;

// The text form of a double: "NaN", "+Inf", "-Inf", "0", "-0", or the shortest
// digits that read back to the same double, in plain form for decimal
// exponents -4 to 5 and in exponent form (1.5e+06, 5e-324) otherwise.
NumberText RenderNumber(double value);

}  // namespace norvale
