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

// Sixty-four bytes at once: a block in one vector. A test answers in a
// mask register, one bit a byte, as the comparisons give it, and stays
// there: And, Or, Xor and AndNot join answers as masks, Mask reads one as
// it stands, where turning each answer into bytes and back cost the pass
// by the halves of the bytes an instruction for each (docs/performance.md,
// "AVX-512BW").
struct Vector {
  using Register = __m512i;
  using Marks = __mmask64;
  static constexpr std::size_t kBytes = 64;

  [[gnu::always_inline]] static Register Load(const char* p) { return _mm512_loadu_si512(p); }
  [[gnu::always_inline]] static Register Splat(unsigned char c) {
    return _mm512_set1_epi8(static_cast<char>(c));
  }
  [[gnu::always_inline]] static Marks Equals(Register v, unsigned char c) {
    return _mm512_cmpeq_epi8_mask(v, Splat(c));
  }
  // The bytes where a and b agree.
  [[gnu::always_inline]] static Marks Same(Register a, Register b) { return _mm512_cmpeq_epi8_mask(a, b); }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return _mm512_or_si512(a, b); }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return _mm512_and_si512(a, b); }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return _mm512_xor_si512(a, b); }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return _mm512_andnot_si512(a, b); }
  // The same for answers: the compiler keeps them in mask registers or
  // moves them to general ones, whichever the code around asks.
  [[gnu::always_inline]] static Marks Or(Marks a, Marks b) { return a | b; }
  [[gnu::always_inline]] static Marks And(Marks a, Marks b) { return a & b; }
  [[gnu::always_inline]] static Marks Xor(Marks a, Marks b) { return a ^ b; }
  [[gnu::always_inline]] static Marks AndNot(Marks a, Marks b) { return ~a & b; }
  // Bytewise, modulo 256.
  [[gnu::always_inline]] static Register Add(Register a, Register b) { return _mm512_add_epi8(a, b); }
  // One more in each lane of count where matches holds: an addition in
  // those lanes alone.
  [[gnu::always_inline]] static Register AddOnes(Register count, Marks matches) {
    return _mm512_mask_add_epi8(count, matches, count, Splat(1));
  }
  // The sum of the bytes as unsigned numbers: one sum per eight bytes, then
  // the eight added.
  [[gnu::always_inline]] static std::uint64_t SumBytes(Register v) {
    return static_cast<std::uint64_t>(_mm512_reduce_add_epi64(_mm512_sad_epu8(v, _mm512_setzero_si512())));
  }
  // The bytes of v from low to high, round past 0xFF to 0x00 where high is
  // below low: v - low, modulo 256, at most high - low.
  [[gnu::always_inline]] static Marks InRange(Register v, unsigned char low, unsigned char high) {
    return _mm512_cmple_epu8_mask(_mm512_sub_epi8(v, Splat(low)),
                                  Splat(static_cast<unsigned char>(high - low)));
  }
  // The bytes of v from low to high, both ASCII and low at most high: the
  // ranges a run of digits is made of.
  [[gnu::always_inline]] static Marks InAsciiRange(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  // The bytes of v at least low, by an unsigned comparison.
  [[gnu::always_inline]] static Marks AtLeast(Register v, unsigned char low) {
    return _mm512_cmpge_epu8_mask(v, Splat(low));
  }
  // The tests of a UTF-8 byte's top two bits: a continuation byte, 80 to
  // BF, is a signed byte below -64; from C0 an unsigned one at least C0.
  [[gnu::always_inline]] static Marks ContinuationBytes(Register v) {
    return _mm512_cmplt_epi8_mask(v, Splat(0xC0));
  }
  [[gnu::always_inline]] static Marks AtLeastC0(Register v) { return AtLeast(v, 0xC0); }
  // The bytes whose bit `bit` is set, one test of them all.
  [[gnu::always_inline]] static Marks HasBit(Register v, int bit) {
    return _mm512_test_epi8_mask(v, Splat(static_cast<unsigned char>(1U << bit)));
  }
  // For a block's yes or no alone, or for positions to be decided after:
  // exact in every lane, more than the portable word's forms promise.
  [[gnu::always_inline]] static Marks EqualsForAny(Register v, unsigned char c) { return Equals(v, c); }
  [[gnu::always_inline]] static Marks InRangeForAny(Register v, unsigned char low, unsigned char high) {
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
  // The bytes where a and b have no bit in common: where the entries of
  // tables looked up and joined by And are 0; one test, with their And.
  [[gnu::always_inline]] static Marks Disjoint(Register a, Register b) {
    return _mm512_testn_epi8_mask(a, b);
  }
  // The high bit of each byte, one bit per byte: a block's mask at once;
  // an answer's mask is the answer itself.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) { return _mm512_movepi8_mask(v); }
  [[gnu::always_inline]] static std::uint64_t Mask(Marks m) { return m; }
  // Whether some lane's high bit is set, and whether every lane's is; and
  // whether an answer holds somewhere, and everywhere.
  [[gnu::always_inline]] static bool Any(Register v) { return _mm512_movepi8_mask(v) != 0; }
  [[gnu::always_inline]] static bool All(Register v) { return ~_mm512_movepi8_mask(v) == 0; }
  [[gnu::always_inline]] static bool Any(Marks m) { return m != 0; }
  [[gnu::always_inline]] static bool All(Marks m) { return ~m == 0; }
};

}  // namespace norvale::runs::avx512
