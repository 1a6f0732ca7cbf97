#pragma once

#include <string_view>

#include "console/numbers/conversion.h"

namespace norvale {

// A number token given as text: one that holds a lowercase "p" and no "x" or
// "X" is divided at its first "p", the text in front going to ConvertNumber
// and the text behind to ConvertInteger (1.5p3 is 1.5 x 2^3); any other
// token goes whole to ConvertNumber. The conversion as the format defines
// it, on any text; a token read from the input takes the same way through
// NumberToken, and the tests hold the two against each other.
Converted<double> ConvertNumberToken(std::string_view token);

}  // namespace norvale
