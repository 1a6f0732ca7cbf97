#pragma once

#include <string>

namespace norvale {

// The text form of a double: "NaN", "+Inf", "-Inf", "0", "-0", or the shortest
// digits that read back to the same double, in plain form for decimal
// exponents -4 to 5 and in exponent form (1.5e+06, 5e-324) otherwise.
std::string RenderNumber(double value);

}  // namespace norvale
