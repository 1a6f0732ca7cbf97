#pragma once

#include <cstddef>
#include <cstdint>

namespace norvale::vector {

// The bulk paths decide 64 bytes at a time, one bit per byte in a 64-bit
// mask.
inline constexpr std::size_t kBlock = 64;

// The bits, for the 64 bytes from p, of those where test holds; V is a
// vector type (sse2.h, avx2.h). Loads nothing past the block.
template <class V, class Test>
[[gnu::always_inline]] inline std::uint64_t BlockBits(const char* p, Test test) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < kBlock; i += V::kBytes) mask |= V::Mask(test(V::Load(p + i))) << i;
  return mask;
}

}  // namespace norvale::vector
