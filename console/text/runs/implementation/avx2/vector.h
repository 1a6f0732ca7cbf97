#pragma once

// Only for translation units compiled for AVX2, which the program calls
// after asking the processor.
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"

namespace norvale::runs::avx2 {

// Thirty-two bytes at once.
struct Vector {
  using Register = __m256i;
  // A test's answer, in the same register: where each byte's high bit is
  // set, the test holds.
  using Marks = Register;
  static constexpr std::size_t kBytes = 32;

  [[gnu::always_inline]] static Register Load(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  [[gnu::always_inline]] static Register Splat(unsigned char c) {
    return _mm256_set1_epi8(static_cast<char>(c));
  }
  [[gnu::always_inline]] static Marks Equals(Register v, unsigned char c) {
    return _mm256_cmpeq_epi8(v, Splat(c));
  }
  // The bytes where a and b agree.
  [[gnu::always_inline]] static Marks Same(Register a, Register b) { return _mm256_cmpeq_epi8(a, b); }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return _mm256_or_si256(a, b); }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return _mm256_and_si256(a, b); }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return _mm256_xor_si256(a, b); }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return _mm256_andnot_si256(a, b); }
  // Bytewise, modulo 256.
  [[gnu::always_inline]] static Register Add(Register a, Register b) { return _mm256_add_epi8(a, b); }
  // One more in each lane of count where matches holds: a match is -1.
  [[gnu::always_inline]] static Register AddOnes(Register count, Marks matches) {
    return _mm256_sub_epi8(count, matches);
  }
  // The sum of the bytes as unsigned numbers.
  [[gnu::always_inline]] static std::uint64_t SumBytes(Register v) {
    const Register sums = _mm256_sad_epu8(v, _mm256_setzero_si256());  // one per eight bytes
    const __m128i halves = _mm_add_epi64(_mm256_castsi256_si128(sums), _mm256_extracti128_si256(sums, 1));
    return static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(halves, halves)));
  }
  // The bytes of v from low to high, round past 0xFF to 0x00 where high is
  // below low; fewer than all 256. Adding 0x80 - low moves the range to the
  // lowest signed bytes, -128 to -128 + (high - low modulo 256).
  [[gnu::always_inline]] static Marks InRange(Register v, unsigned char low, unsigned char high) {
    const auto limit = static_cast<unsigned char>(high - low - 127);
    return _mm256_cmpgt_epi8(Splat(limit), _mm256_add_epi8(v, Splat(static_cast<unsigned char>(0x80 - low))));
  }
  // The bytes of v at least low: the unsigned maximum of the two is v.
  // The bytes of v from low to high, both ASCII and low at most high: the
  // ranges a run of digits is made of.
  [[gnu::always_inline]] static Marks InAsciiRange(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  [[gnu::always_inline]] static Marks AtLeast(Register v, unsigned char low) {
    return _mm256_cmpeq_epi8(_mm256_max_epu8(v, Splat(low)), v);
  }
  // The tests of a UTF-8 byte's top two bits: a continuation byte, 80 to
  // BF, is a signed byte below -64, one comparison; from C0 as InRange
  // takes it, which the four-byte blocks compile to fewer instructions than
  // AtLeast's maximum.
  [[gnu::always_inline]] static Marks ContinuationBytes(Register v) {
    return _mm256_cmpgt_epi8(Splat(0xC0), v);
  }
  [[gnu::always_inline]] static Marks AtLeastC0(Register v) { return InRange(v, 0xC0, 0xFF); }
  // For a block's yes or no alone, or for positions to be decided after:
  // exact in every lane, more than the portable word's forms promise.
  [[gnu::always_inline]] static Marks EqualsForAny(Register v, unsigned char c) { return Equals(v, c); }
  [[gnu::always_inline]] static Marks InRangeForAny(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  // The top four bits of each byte, 0 to 15; and for each lane's value
  // below 16 the byte of table it picks, one shuffle of both halves.
  [[gnu::always_inline]] static Register HighNibbles(Register v) {
    return _mm256_and_si256(_mm256_srli_epi16(v, 4), Splat(0x0F));
  }
  [[gnu::always_inline]] static Register LookUp(const NibbleTable& table, Register nibbles) {
    const __m128i entries = _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.entries));
    return _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(entries), nibbles);
  }
  // The bytes where a and b have no bit in common: where the entries of
  // tables looked up and joined by And are 0.
  [[gnu::always_inline]] static Marks Disjoint(Register a, Register b) { return Equals(And(a, b), 0); }
  // The bytes whose bit `bit` is set: the bit moved to their top; below the
  // top the lanes hold any bits, for Mask and the top bits of And, Or and
  // AndNot alone.
  [[gnu::always_inline]] static Marks HasBit(Register v, int bit) { return _mm256_slli_epi16(v, 7 - bit); }
  // The high bit of each byte, one bit per byte.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(v));
  }
  // Whether some lane's high bit is set, and whether every lane's is.
  [[gnu::always_inline]] static bool Any(Register v) { return _mm256_movemask_epi8(v) != 0; }
  [[gnu::always_inline]] static bool All(Register v) { return _mm256_movemask_epi8(v) == -1; }
};

}  // namespace norvale::runs::avx2
