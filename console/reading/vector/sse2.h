#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace norvale::vector {

// Sixteen bytes at once, with the SSE2 that every x86-64 processor has.
struct Sse2 {
  using Register = __m128i;
  static constexpr std::size_t kBytes = 16;

  [[gnu::always_inline]] static Register Load(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  [[gnu::always_inline]] static Register Splat(unsigned char c) {
    return _mm_set1_epi8(static_cast<char>(c));
  }
  [[gnu::always_inline]] static Register Equals(Register v, unsigned char c) {
    return _mm_cmpeq_epi8(v, Splat(c));
  }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return _mm_or_si128(a, b); }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return _mm_and_si128(a, b); }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return _mm_xor_si128(a, b); }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return _mm_andnot_si128(a, b); }
  // The bytes of v in [low, high], a range of fewer than 256 bytes: adding
  // 0x80 - low moves it to the lowest signed bytes, -128 to -128 + high - low.
  [[gnu::always_inline]] static Register InRange(Register v, unsigned char low, unsigned char high) {
    const auto limit = static_cast<unsigned char>(high - low - 127);
    return _mm_cmpgt_epi8(Splat(limit), _mm_add_epi8(v, Splat(static_cast<unsigned char>(0x80 - low))));
  }
  // The bytes of v at least low: the unsigned maximum of the two is v.
  [[gnu::always_inline]] static Register AtLeast(Register v, unsigned char low) {
    return _mm_cmpeq_epi8(_mm_max_epu8(v, Splat(low)), v);
  }
  // The high bit of each byte, one bit per byte.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(v));
  }
};

}  // namespace norvale::vector
