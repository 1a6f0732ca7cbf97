#pragma once

#include <array>

#include "console/text/runs/byte_ranges.h"

namespace norvale {

// The bytes a run of digits may begin with and still stand for nothing so
// far: the leading zeros of a mantissa or an exponent, and the underscores
// among them.
inline constexpr std::array kZerosAndUnderscores = {ByteRange{'0', '0'}, ByteRange{'_', '_'}};

}  // namespace norvale
