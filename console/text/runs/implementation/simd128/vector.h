#pragma once

#include <wasm_simd128.h>

#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"

namespace norvale::runs::simd128 {

// Sixteen bytes at once, with WebAssembly's 128-bit SIMD: a module built
// with it runs only where the engine has it, as Node 20 and current
// browsers do.
struct Vector {
  using Register = v128_t;
  // A test's answer, in the same register: where each byte's high bit is
  // set, the test holds.
  using Marks = Register;
  static constexpr std::size_t kBytes = 16;

  [[gnu::always_inline]] static Register Load(const char* p) { return wasm_v128_load(p); }
  [[gnu::always_inline]] static Register Splat(unsigned char c) { return wasm_u8x16_splat(c); }
  [[gnu::always_inline]] static Marks Equals(Register v, unsigned char c) {
    return wasm_i8x16_eq(v, Splat(c));
  }
  // The bytes where a and b agree.
  [[gnu::always_inline]] static Marks Same(Register a, Register b) { return wasm_i8x16_eq(a, b); }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return wasm_v128_or(a, b); }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return wasm_v128_and(a, b); }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return wasm_v128_xor(a, b); }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return wasm_v128_andnot(b, a); }
  // Bytewise, modulo 256.
  [[gnu::always_inline]] static Register Add(Register a, Register b) { return wasm_i8x16_add(a, b); }
  // One more in each lane of count where matches holds: a match is -1.
  [[gnu::always_inline]] static Register AddOnes(Register count, Marks matches) {
    return wasm_i8x16_sub(count, matches);
  }
  // The sum of the bytes as unsigned numbers, pairs summed twice over.
  [[gnu::always_inline]] static std::uint64_t SumBytes(Register v) {
    const Register quarters = wasm_u32x4_extadd_pairwise_u16x8(wasm_u16x8_extadd_pairwise_u8x16(v));
    return std::uint64_t{wasm_u32x4_extract_lane(quarters, 0)} + wasm_u32x4_extract_lane(quarters, 1) +
           wasm_u32x4_extract_lane(quarters, 2) + wasm_u32x4_extract_lane(quarters, 3);
  }
  // The bytes of v from low to high, round past 0xFF to 0x00 where high is
  // below low; fewer than all 256. In Node's engine a signed comparison and
  // a saturating difference are cheap, an unsigned comparison is not (see
  // docs/performance.md). Adding 0x80 - low moves the range to the lowest
  // signed bytes, -128 to -128 + (high - low modulo 256). Where the range,
  // known as it compiles, is from 0x00 or to 0xFF, clang makes that sum and
  // comparison an unsigned one; those are a saturating difference that is 0
  // instead.
  [[gnu::always_inline]] static Marks InRange(Register v, unsigned char low, unsigned char high) {
    if (__builtin_constant_p(low) != 0 && low == 0x00) return NoneLeft(wasm_u8x16_sub_sat(v, Splat(high)));
    if (__builtin_constant_p(high) != 0 && high == 0xFF) return AtLeast(v, low);
    const auto limit = static_cast<unsigned char>(high - low - 127);
    return wasm_i8x16_lt(wasm_i8x16_add(v, Splat(static_cast<unsigned char>(0x80 - low))), Splat(limit));
  }
  // The bytes of v from low to high, both ASCII and low at most high: the
  // ranges a run of digits is made of.
  [[gnu::always_inline]] static Marks InAsciiRange(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  [[gnu::always_inline]] static Marks AtLeast(Register v, unsigned char low) {
    return NoneLeft(wasm_u8x16_sub_sat(Splat(low), v));
  }
  // The tests of a UTF-8 byte's top two bits: a continuation byte, 80 to
  // BF, is a signed byte below -64, one comparison.
  [[gnu::always_inline]] static Marks ContinuationBytes(Register v) { return wasm_i8x16_lt(v, Splat(0xC0)); }
  [[gnu::always_inline]] static Marks AtLeastC0(Register v) { return AtLeast(v, 0xC0); }
  // For a block's yes or no alone, or for positions to be decided after:
  // exact in every lane, more than the portable word's forms promise.
  [[gnu::always_inline]] static Marks EqualsForAny(Register v, unsigned char c) { return Equals(v, c); }
  [[gnu::always_inline]] static Marks InRangeForAny(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  // The top four bits of each byte, 0 to 15; and for each lane's value
  // below 16 the byte of table it picks, one swizzle.
  [[gnu::always_inline]] static Register HighNibbles(Register v) { return wasm_u8x16_shr(v, 4); }
  [[gnu::always_inline]] static Register LookUp(const NibbleTable& table, Register nibbles) {
    return wasm_i8x16_swizzle(wasm_v128_load(table.entries), nibbles);
  }
  // The bytes where a and b have no bit in common: where the entries of
  // tables looked up and joined by And are 0.
  [[gnu::always_inline]] static Marks Disjoint(Register a, Register b) { return Equals(And(a, b), 0); }
  // The bytes whose bit `bit` is set: the bit moved to their top; below the
  // top the lanes hold any bits, for Mask and the top bits of And, Or and
  // AndNot alone.
  [[gnu::always_inline]] static Marks HasBit(Register v, int bit) {
    return wasm_i8x16_shl(v, static_cast<std::uint32_t>(7 - bit));
  }
  // The high bit of each byte, one bit per byte.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) {
    return static_cast<std::uint32_t>(wasm_i8x16_bitmask(v));
  }
  // Whether some lane's high bit is set, and whether every lane's is.
  [[gnu::always_inline]] static bool Any(Register v) { return wasm_i8x16_bitmask(v) != 0; }
  [[gnu::always_inline]] static bool All(Register v) { return wasm_i8x16_bitmask(v) == 0xFFFF; }

 private:
  // The lanes where a saturating difference left nothing.
  [[gnu::always_inline]] static Register NoneLeft(Register difference) { return Equals(difference, 0); }
};

}  // namespace norvale::runs::simd128
