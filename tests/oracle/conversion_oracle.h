#pragma once

#include <string_view>

#include "console/numbers/conversion.h"

namespace norvale::oracle {

// What a number token must convert to, restated from the rules of the input
// syntax without any of the program's code: the grammar is checked piece by
// piece here, and the value comes from MPFR's correctly rounded mpfr_strtofr.
Converted<double> ConvertTokenByOracle(std::string_view token);

}  // namespace norvale::oracle
