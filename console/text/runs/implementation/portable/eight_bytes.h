#pragma once

#include <cstdint>
#include <cstring>

namespace norvale::runs::portable {

// Eight bytes in one 64-bit word, for the paths that work without vector
// registers: kOnes times a byte repeats it in every lane, and kHighBits
// keeps the lane flags that the sums leave in each byte's high bit.
inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

inline std::uint64_t Load8(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

}  // namespace norvale::runs::portable
