#pragma once

#include <cstdint>

namespace norvale {

// After this many characters the reader reports end of input.
inline constexpr std::int64_t kCharLimit = std::int64_t{1} << 30;

}  // namespace norvale
