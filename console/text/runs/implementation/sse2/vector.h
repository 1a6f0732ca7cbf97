#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace norvale::runs::sse2 {

// Sixteen bytes at once, with the SSE2 that every x86-64 processor has.
struct Vector {
  using Register = __m128i;
  // A test's answer, in the same register: where each byte's high bit is
  // set, the test holds.
  using Marks = Register;
  static constexpr std::size_t kBytes = 16;

  [[gnu::always_inline]] static Register Load(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  [[gnu::always_inline]] static Register Splat(unsigned char c) {
    return _mm_set1_epi8(static_cast<char>(c));
  }
  [[gnu::always_inline]] static Marks Equals(Register v, unsigned char c) {
    return _mm_cmpeq_epi8(v, Splat(c));
  }
  // The bytes where a and b agree.
  [[gnu::always_inline]] static Marks Same(Register a, Register b) { return _mm_cmpeq_epi8(a, b); }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return _mm_or_si128(a, b); }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return _mm_and_si128(a, b); }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return _mm_xor_si128(a, b); }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return _mm_andnot_si128(a, b); }
  // Bytewise, modulo 256.
  [[gnu::always_inline]] static Register Add(Register a, Register b) { return _mm_add_epi8(a, b); }
  // One more in each lane of count where matches holds: a match is -1.
  [[gnu::always_inline]] static Register AddOnes(Register count, Marks matches) {
    return _mm_sub_epi8(count, matches);
  }
  // The sum of the bytes as unsigned numbers.
  [[gnu::always_inline]] static std::uint64_t SumBytes(Register v) {
    const Register sums = _mm_sad_epu8(v, _mm_setzero_si128());  // one per eight bytes
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
  }
  // The bytes of v from low to high, round past 0xFF to 0x00 where high is
  // below low; fewer than all 256. Adding 0x80 - low moves the range to the
  // lowest signed bytes, -128 to -128 + (high - low modulo 256).
  [[gnu::always_inline]] static Marks InRange(Register v, unsigned char low, unsigned char high) {
    const auto limit = static_cast<unsigned char>(high - low - 127);
    return _mm_cmpgt_epi8(Splat(limit), _mm_add_epi8(v, Splat(static_cast<unsigned char>(0x80 - low))));
  }
  // The bytes of v at least low: the unsigned maximum of the two is v.
  // The bytes of v from low to high, both ASCII and low at most high: the
  // ranges a run of digits is made of.
  [[gnu::always_inline]] static Marks InAsciiRange(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  [[gnu::always_inline]] static Marks AtLeast(Register v, unsigned char low) {
    return _mm_cmpeq_epi8(_mm_max_epu8(v, Splat(low)), v);
  }
  // The tests of a UTF-8 byte's top two bits: a continuation byte, 80 to
  // BF, is a signed byte below -64, one comparison; from C0 as InRange
  // takes it, which the four-byte blocks compile to fewer instructions than
  // AtLeast's maximum.
  [[gnu::always_inline]] static Marks ContinuationBytes(Register v) { return _mm_cmpgt_epi8(Splat(0xC0), v); }
  [[gnu::always_inline]] static Marks AtLeastC0(Register v) { return InRange(v, 0xC0, 0xFF); }
  // The bytes whose bit `bit` is set: the bit moved to their top; below the
  // top the lanes hold any bits, for Mask and the top bits of And, Or and
  // AndNot alone.
  [[gnu::always_inline]] static Marks HasBit(Register v, int bit) { return _mm_slli_epi16(v, 7 - bit); }
  // For a block's yes or no alone, or for positions to be decided after:
  // exact in every lane, more than the portable word's forms promise.
  [[gnu::always_inline]] static Marks EqualsForAny(Register v, unsigned char c) { return Equals(v, c); }
  [[gnu::always_inline]] static Marks InRangeForAny(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  // The high bit of each byte, one bit per byte.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(v));
  }
  // Whether some lane's high bit is set, and whether every lane's is.
  [[gnu::always_inline]] static bool Any(Register v) { return _mm_movemask_epi8(v) != 0; }
  [[gnu::always_inline]] static bool All(Register v) { return _mm_movemask_epi8(v) == 0xFFFF; }
};

}  // namespace norvale::runs::sse2
