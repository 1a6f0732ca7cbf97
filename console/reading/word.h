#pragma once

#include <cstddef>

#include "console/text/bounded_text.h"

namespace norvale {

// A word is kept up to this many bytes, in whole characters: far more than
// any function name, so a word cut there matches none.
inline constexpr std::size_t kWordKept = 64;
using Word = BoundedText<kWordKept>;

}  // namespace norvale
