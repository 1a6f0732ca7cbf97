#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace norvale::runs::portable {

// Eight bytes in one 64-bit word, lane i the byte at p + i whatever the
// byte order, for processors without vector registers. A test's answer is
// each lane's high bit; the bits below it are left as they fall, since
// clearing them costs an instruction that And, Or and Mask do not need.
struct Vector {
  using Register = std::uint64_t;
  using Marks = Register;  // a test's answer, in each lane's high bit
  static constexpr std::size_t kBytes = 8;

  [[gnu::always_inline]] static Register Load(const char* p) {
    Register word = 0;
    __builtin_memcpy(&word, p, sizeof word);  // the builtin, for no shared inline function
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
  }
  // kOnes times a byte repeats it in every lane.
  [[gnu::always_inline]] static Register Splat(unsigned char c) { return kOnes * c; }
  [[gnu::always_inline]] static Marks Equals(Register v, unsigned char c) { return ZeroLanes(v ^ Splat(c)); }
  // The bytes where a and b agree.
  [[gnu::always_inline]] static Marks Same(Register a, Register b) { return ZeroLanes(a ^ b); }
  [[gnu::always_inline]] static Register Or(Register a, Register b) { return a | b; }
  [[gnu::always_inline]] static Register And(Register a, Register b) { return a & b; }
  [[gnu::always_inline]] static Register Xor(Register a, Register b) { return a ^ b; }
  // The bytes of b where a has none.
  [[gnu::always_inline]] static Register AndNot(Register a, Register b) { return ~a & b; }
  // Bytewise, modulo 256: the low seven bits of each lane add without
  // leaving it, and the high bit is their carry's sum with the two high bits.
  [[gnu::always_inline]] static Register Add(Register a, Register b) {
    return ((a & kLow7) + (b & kLow7)) ^ ((a ^ b) & kHigh);
  }
  // One more in each lane of count where matches holds. The callers sum
  // the lanes before any reaches 256, so a plain sum never leaves a lane.
  [[gnu::always_inline]] static Register AddOnes(Register count, Marks matches) {
    return count + ((matches >> 7) & kOnes);
  }
  // The sum of the bytes as unsigned numbers: pairs in 16-bit lanes, then
  // the four lanes summed into the top one by a multiplication.
  [[gnu::always_inline]] static std::uint64_t SumBytes(Register v) {
    constexpr Register kEvenBytes = 0x00FF00FF00FF00FF;
    const Register pairs = (v & kEvenBytes) + ((v >> 8) & kEvenBytes);
    return (pairs * 0x0001000100010001) >> 48;
  }
  // The bytes of v from low to high, round past 0xFF to 0x00 where high is
  // below low; fewer than all 256.
  [[gnu::always_inline]] static Marks InRange(Register v, unsigned char low, unsigned char high) {
    if (low == high) return Equals(v, low);
    if (high == 0xFF) return AtLeast(v, low);
    if (low == 0) return ~AtLeast(v, static_cast<unsigned char>(high + 1));
    // Within the high half, the lane's high bit and its low seven bits' sums
    // for both bounds: one mask and two sums. (Below 0x80, the same form
    // spilled more registers in the ASCII blanks' loop.)
    if (low >= 0x80 && low < high) return v & LowBitsAtLeast(v, low) & ~LowBitsAtLeast(v, high + 1U);
    const Register above = AtLeast(v, static_cast<unsigned char>(high + 1));
    if (low < high) return AtLeast(v, low) & ~above;
    return AtLeast(v, low) | ~above;
  }
  // The bytes of v from low to high, both ASCII and low at most high: the
  // ranges a run of digits is made of, given at run time. Without a branch,
  // so that the constants are made once, before the loop: a lane is in when
  // its high bit is clear and of its low seven bits' sums with 0x80 - low
  // and with 0x7F - high only the first has the high bit. The second's
  // implies the first's, so their Xor says it.
  [[gnu::always_inline]] static Marks InAsciiRange(Register v, unsigned char low, unsigned char high) {
    const Register low_bits = v & kLow7;
    return ~v & ((low_bits + Splat(static_cast<unsigned char>(0x80 - low))) ^
                 (low_bits + Splat(static_cast<unsigned char>(0x7F - high))));
  }
  // The bytes of v at least low. 0x80 - (low & 0x7F) added to the low
  // seven bits of a lane sets its high bit exactly when they are at least
  // low's, and no sum passes 0xFF; the lane's own high bit decides the rest.
  [[gnu::always_inline]] static Marks AtLeast(Register v, unsigned char low) {
    if (low == 0x80) return v;
    return low < 0x80 ? v | LowBitsAtLeast(v, low) : v & LowBitsAtLeast(v, low);
  }
  // The tests of a UTF-8 byte's top two bits, by the word shifted one
  // place, which brings bit 6 of each lane to its high bit; the bit that
  // crosses into the next lane lands below it. A continuation byte,
  // 10xxxxxx, has bit 7 and not bit 6; from C0 both are set. No constant,
  // where AtLeast and InRange add and mask with two.
  [[gnu::always_inline]] static Marks ContinuationBytes(Register v) { return v & ~(v << 1); }
  [[gnu::always_inline]] static Marks AtLeastC0(Register v) { return v & (v << 1); }
  // The bytes whose bit `bit` is set: each byte's bit moved to its top by
  // the same shift; the bits that cross into the next lane land below its
  // top.
  [[gnu::always_inline]] static Marks HasBit(Register v, int bit) { return v << (7 - bit); }
  // Equals and InRange for a block's yes or no alone, or for positions to
  // be decided after: every lane that holds is marked, and no lane before
  // the first that does, so whether any is marked is exact; a lane after it
  // may be marked too. Three or four operations where Equals takes five,
  // and a range from 0, or round past 0xFF, whose high end is below 0x7F:
  // two fewer.
  [[gnu::always_inline]] static Marks EqualsForAny(Register v, unsigned char c) {
    return BelowAfterXorForAny(v, c, 1);
  }
  // Where low is a multiple of a power of two at least the range's size,
  // a byte x is in the range exactly where x ^ low is below that size, and
  // the Xor moves no bit across lanes.
  [[gnu::always_inline]] static Marks InRangeForAny(Register v, unsigned char low, unsigned char high) {
    if (low == high) return EqualsForAny(v, low);
    if (high < 0x7F && low == 0) return BelowForAny(v, static_cast<unsigned char>(high + 1));
    const auto size = static_cast<unsigned>((high - low + 1) & 0xFF);
    const unsigned lowest_bit = low & (0x100U - low);
    if (low < high && size < 0x80 && size <= lowest_bit)
      return BelowAfterXorForAny(v, low, static_cast<unsigned char>(size));
    if (high < 0x7F && low >= 0x80)
      return AtLeast(v, low) | BelowForAny(v, static_cast<unsigned char>(high + 1));
    return InRange(v, low, high);
  }
  // Whether some lane's high bit is set, and whether every lane's is: a
  // test's answer for the whole vector, without gathering a mask.
  [[gnu::always_inline]] static bool Any(Register v) { return (v & kHigh) != 0; }
  [[gnu::always_inline]] static bool All(Register v) { return (v & kHigh) == kHigh; }
  // The high bit of each byte, one bit per byte: the multiplier's terms
  // 2^(7k) carry the high bit of lane i to bit 56 + i for k = 7 - i, and
  // no two terms meet at any bit.
  [[gnu::always_inline]] static std::uint64_t Mask(Register v) {
    return ((v & kHigh) * 0x0002040810204081) >> 56;
  }

 private:
  static constexpr Register kOnes = 0x0101010101010101;
  static constexpr Register kHigh = 0x8080808080808080;
  static constexpr Register kLow7 = 0x7F7F7F7F7F7F7F7F;

  // The lanes of v below n, from 1 to 0x7F, and perhaps others after the
  // first: a lane x that no borrow reaches gives x - n a high bit where
  // x < n or x >= 0x80 + n, and ~x one where x < 0x80; it borrows from the
  // next lane only where x < n, where it is marked, and a borrow keeps a
  // lane below n marked, x - n - 1 being 0x100 - n - 1 or more.
  [[gnu::always_inline]] static Register BelowForAny(Register v, unsigned char n) {
    return (v - Splat(n)) & ~v;
  }

  // The lanes whose low seven bits are at least low's, in the high bit.
  [[gnu::always_inline]] static Register LowBitsAtLeast(Register v, unsigned low) {
    return (v & kLow7) + Splat(static_cast<unsigned char>(0x80 - (low & 0x7F)));
  }

  // BelowForAny(v ^ c, n). Where c has its high bit, v ^ c has it exactly
  // where v has not, so v stands for ~(v ^ c): one operation fewer.
  [[gnu::always_inline]] static Register BelowAfterXorForAny(Register v, unsigned char c, unsigned char n) {
    if (c >= 0x80) return ((v ^ Splat(c)) - Splat(n)) & v;
    return BelowForAny(v ^ Splat(c), n);
  }

  // The lanes that are 0: adding 0x7F to its low seven bits sets the high
  // bit of any other lane, or the lane's own high bit is set.
  [[gnu::always_inline]] static Register ZeroLanes(Register v) { return ~(((v & kLow7) + kLow7) | v); }
};

}  // namespace norvale::runs::portable
