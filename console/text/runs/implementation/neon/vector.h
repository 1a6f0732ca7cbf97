#pragma once

#include <arm_neon.h>

#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"

namespace norvale::runs::neon {

// Sixteen bytes at once, with the Advanced SIMD that every AArch64
// processor has.
struct Vector {
  using Register = uint8x16_t;
  // A test's answer, in the same register: where each byte's high bit is
  // set, the test holds.
  using Marks = Register;
  static constexpr std::size_t kBytes = 16;

  [[gnu::always_inline]] static Register Load(const char* p) {
    return vld1q_u8(reinterpret_cast<const std::uint8_t*>(p));
  }
  [[gnu::always_inline]] static Register Splat(unsigned char c) { return vdupq_n_u8(c); }
  [[gnu::always_inline]] static Marks Equals(Register v, unsigned char c) { return vceqq_u8(v, Splat(c)); }
  // The bytes where a and b agree.
  [[gnu::always_inline]] static Marks Same(Register a, Register b) { return vceqq_u8(a, b); }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return vorrq_u8(a, b); }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return vandq_u8(a, b); }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return veorq_u8(a, b); }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return vbicq_u8(b, a); }
  // Bytewise, modulo 256.
  [[gnu::always_inline]] static Register Add(Register a, Register b) { return vaddq_u8(a, b); }
  // One more in each lane of count where matches holds: a match is -1.
  [[gnu::always_inline]] static Register AddOnes(Register count, Marks matches) {
    return vsubq_u8(count, matches);
  }
  // The sum of the bytes as unsigned numbers.
  [[gnu::always_inline]] static std::uint64_t SumBytes(Register v) { return vaddlvq_u8(v); }
  // The bytes of v from low to high, round past 0xFF to 0x00 where high is
  // below low: v - low, modulo 256, is at most high - low.
  [[gnu::always_inline]] static Marks InRange(Register v, unsigned char low, unsigned char high) {
    return vcleq_u8(vsubq_u8(v, Splat(low)), Splat(static_cast<unsigned char>(high - low)));
  }
  // The bytes of v from low to high, both ASCII and low at most high: the
  // ranges a run of digits is made of.
  [[gnu::always_inline]] static Marks InAsciiRange(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  [[gnu::always_inline]] static Marks AtLeast(Register v, unsigned char low) {
    return vcgeq_u8(v, Splat(low));
  }
  // The tests of a UTF-8 byte's top two bits: a continuation byte, 80 to
  // BF, is a signed byte below -64, one comparison.
  [[gnu::always_inline]] static Marks ContinuationBytes(Register v) {
    return vcltq_s8(vreinterpretq_s8_u8(v), vdupq_n_s8(-64));
  }
  [[gnu::always_inline]] static Marks AtLeastC0(Register v) { return AtLeast(v, 0xC0); }
  // For a block's yes or no alone, or for positions to be decided after:
  // exact in every lane, more than the portable word's forms promise.
  [[gnu::always_inline]] static Marks EqualsForAny(Register v, unsigned char c) { return Equals(v, c); }
  [[gnu::always_inline]] static Marks InRangeForAny(Register v, unsigned char low, unsigned char high) {
    return InRange(v, low, high);
  }
  // Whether some lane's high bit is set, and whether every lane's is: the
  // largest byte, or the smallest, from 0x80.
  [[gnu::always_inline]] static bool Any(Register v) { return vmaxvq_u8(v) >= 0x80; }
  [[gnu::always_inline]] static bool All(Register v) { return vminvq_u8(v) >= 0x80; }
  // The top four bits of each byte, 0 to 15; and for each lane's value
  // below 16 the byte of table it picks, one table look-up.
  [[gnu::always_inline]] static Register HighNibbles(Register v) { return vshrq_n_u8(v, 4); }
  [[gnu::always_inline]] static Register LookUp(const NibbleTable& table, Register nibbles) {
    return vqtbl1q_u8(vld1q_u8(table.entries), nibbles);
  }
  // The bytes where a and b have no bit in common: where the entries of
  // tables looked up and joined by And are 0.
  [[gnu::always_inline]] static Marks Disjoint(Register a, Register b) { return Equals(And(a, b), 0); }
  // The bytes whose bit `bit` is set: the bit moved to their top; below the
  // top the lanes hold any bits, for Mask and the top bits of And, Or and
  // AndNot alone.
  [[gnu::always_inline]] static Marks HasBit(Register v, int bit) {
    return vshlq_u8(v, vdupq_n_s8(static_cast<std::int8_t>(7 - bit)));
  }
  // The high bit of each byte, one bit per byte: each lane's bit shifted to
  // its place within its half, and each half summed across.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) {
    const int8x8_t places = vcreate_s8(0x0706050403020100);  // lane i of a half moves by i
    const uint8x16_t bits = vshlq_u8(vshrq_n_u8(v, 7), vcombine_s8(places, places));
    return vaddv_u8(vget_low_u8(bits)) | std::uint64_t{vaddv_u8(vget_high_u8(bits))} << 8;
  }
};

}  // namespace norvale::runs::neon
