#pragma once

#include <string_view>

#include "console/conversion.h"

namespace norvale {

// A number token as read: divided at its first lowercase "p" when it holds no
// "x" or "X" (1.5p3 is 1.5 x 2^3), converted whole otherwise.
Converted<double> ConvertNumberToken(std::string_view token);

}  // namespace norvale
