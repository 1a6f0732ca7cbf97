#pragma once

// Only for translation units compiled for AVX-512BW, which the program calls
// after asking the processor.
// g++ 12's AVX-512 intrinsics fill the lanes they leave unset with a value
// set from itself, which -Wuninitialized reports where they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop

#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"

namespace norvale::runs::avx512 {

// Sixty-four bytes at once: a block in one vector. A comparison answers in
// a mask register, one bit a byte; a test's answer is turned back into
// bytes of all ones or none (vpmovm2b), as the other vectors give it, so
// that the generic algorithms join answers as they join values.
struct Vector {
  using Register = __m512i;
  static constexpr std::size_t kBytes = 64;

  [[gnu::always_inline]] static Register Load(const char* p) { return _mm512_loadu_si512(p); }
  [[gnu::always_inline]] static Register Splat(unsigned char c) {
    return _mm512_set1_epi8(static_cast<char>(c));
  }
  [[gnu::always_inline]] static Register Equals(Register v, unsigned char c) {
    return Bytes(_mm512_cmpeq_epi8_mask(v, Splat(c)));
  }
  // The bytes where a and b agree.
  [[gnu::always_inline]] static Register Same(Register a, Register b) {
    return Bytes(_mm512_cmpeq_epi8_mask(a, b));
  }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return _mm512_or_si512(a, b); }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return _mm512_and_si512(a, b); }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return _mm512_xor_si512(a, b); }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return _mm512_andnot_si512(a, b); }
  // Bytewise, modulo 256.
  [[gnu::always_inline]] static Register Add(Register a, Register b) { return _mm512_add_epi8(a, b); }
  // One more in each lane of count where matches holds: a match is -1.
  [[gnu::always_inline]] static Register AddOnes(Register count, Register matches) {
    return _mm512_sub_epi8(count, matches);
  }
  // The sum of the bytes as unsigned numbers: one sum per eight bytes, then
  // the eight added.
  [[gnu::always_inline]] static std::uint64_t SumBytes(Register v) {
    return static_cast<std::uint64_t>(_mm512_reduce_add_epi64(_mm512_sad_epu8(v, _mm512_setzero_si512())));
  }
  // The bytes of v from low to high, round past 0xFF to 0x00 where high is
  // below low: v - low, modulo 256, at most high - low.
  [[gnu::always_inline]] static Register InRange(Register v, unsigned char low, unsigned char high) {
    return Bytes(_mm512_cmple_epu8_mask(_mm512_sub_epi8(v, Splat(low)),
                                        Splat(static_cast<unsigned char>(high - low))));
  }
  // The bytes of v from low to high, both ASCII and low at most high: the
  // ranges a run of digits is made of.
  [[gnu::always_inline]] static Register InAsciiRange(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  // The bytes of v at least low, by an unsigned comparison.
  [[gnu::always_inline]] static Register AtLeast(Register v, unsigned char low) {
    return Bytes(_mm512_cmpge_epu8_mask(v, Splat(low)));
  }
  // The tests of a UTF-8 byte's top two bits: a continuation byte, 80 to
  // BF, is a signed byte below -64; from C0 an unsigned one at least C0.
  [[gnu::always_inline]] static Register ContinuationBytes(Register v) {
    return Bytes(_mm512_cmplt_epi8_mask(v, Splat(0xC0)));
  }
  [[gnu::always_inline]] static Register AtLeastC0(Register v) { return AtLeast(v, 0xC0); }
  // For a block's yes or no alone, or for positions to be decided after:
  // exact in every lane, more than the portable word's forms promise.
  [[gnu::always_inline]] static Register EqualsForAny(Register v, unsigned char c) { return Equals(v, c); }
  [[gnu::always_inline]] static Register InRangeForAny(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  // The top four bits of each byte, 0 to 15; and for each lane's value
  // below 16 the byte of table it picks, one shuffle of each 16 bytes.
  [[gnu::always_inline]] static Register HighNibbles(Register v) {
    return _mm512_and_si512(_mm512_srli_epi16(v, 4), Splat(0x0F));
  }
  [[gnu::always_inline]] static Register LookUp(const NibbleTable& table, Register nibbles) {
    const __m128i entries = _mm_loadu_si128(reinterpret_cast<const __m128i*>(table.entries));
    return _mm512_shuffle_epi8(_mm512_broadcast_i32x4(entries), nibbles);
  }
  // Each byte's bit `bit` moved to its top; below the top the lanes hold
  // any bits, for Mask and the top bits of And, Or and AndNot alone.
  [[gnu::always_inline]] static Register TopBitFrom(Register v, int bit) {
    return _mm512_slli_epi16(v, static_cast<unsigned>(7 - bit));
  }
  // The high bit of each byte, one bit per byte: a block's mask at once.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) { return _mm512_movepi8_mask(v); }
  // Whether some lane's high bit is set, and whether every lane's is.
  [[gnu::always_inline]] static bool Any(Register v) { return _mm512_movepi8_mask(v) != 0; }
  [[gnu::always_inline]] static bool All(Register v) { return ~_mm512_movepi8_mask(v) == 0; }

 private:
  // A comparison's mask as bytes of all ones where it holds.
  [[gnu::always_inline]] static Register Bytes(__mmask64 holds) { return _mm512_movm_epi8(holds); }
};

}  // namespace norvale::runs::avx512
