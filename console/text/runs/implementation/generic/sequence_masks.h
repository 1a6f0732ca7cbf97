#pragma once

// Where the later bytes of UTF-8 sequences stand, as masks of a block's 64
// positions.
#include "console/text/runs/implementation/generic/block_bits.h"

// Positions 64 to 66, in the low bits, that the later bytes of a sequence
// beginning near the end of a block take.
struct Taken {
  std::uint64_t here;
  std::uint64_t beyond;
};

// The positions taken by the bytes after leads at lead positions, with
// `extra` more bytes each (1 to 3).
[[gnu::always_inline]] inline Taken Following(std::uint64_t leads, int extra) {
  Taken taken{0, 0};
  for (int k = 1; k <= extra; ++k) {
    taken.here |= leads << k;
    taken.beyond |= leads >> (64 - k);
  }
  return taken;
}

// The positions the later bytes of sequences take, for leads of two bytes
// or more, of three or more, and of four, with those `carried` from the
// block before.
[[gnu::always_inline]] inline Taken Asked(std::uint64_t leads, std::uint64_t three_or_four,
                                          std::uint64_t four, std::uint64_t carried) {
  const Taken one = Following(leads, 1);
  const Taken two = Following(three_or_four, 2);
  const Taken three = Following(four, 3);
  return {one.here | two.here | three.here | carried, one.beyond | two.beyond | three.beyond};
}

// Asked, for leads of three bytes or more among those of two or more, and
// of four among those: each set's shift then covers the smaller sets' too,
// so the shifts nest, one a set for the bytes in the block and one for
// those past it.
[[gnu::always_inline]] inline Taken AskedByNested(std::uint64_t leads, std::uint64_t three_or_four,
                                                  std::uint64_t four, std::uint64_t carried) {
  const std::uint64_t here = ((four << 1 | three_or_four) << 1 | leads) << 1;
  const std::uint64_t beyond = ((leads >> 1 | three_or_four) >> 1 | four) >> 61;
  return {here | carried, beyond};
}

// Whether the bytes past the block from p that `beyond` asks for are
// continuation bytes.
[[gnu::always_inline]] inline bool BeyondFits(const char* p, std::uint64_t beyond) {
  return beyond == 0 ||
         (beyond & ~(Vector::Mask(Vector::ContinuationBytes(Vector::Load(p + kBlock))) & 7)) == 0;
}

// The positions from p, in the low bits, that the three bytes before p ask
// for as later bytes of their sequences, by their values alone: a byte from
// C0 asks for one more byte, from E0 for two, from F0 for three.
inline std::uint64_t AskedFromBefore(const char* p) {
  std::uint64_t asked = 0;
  for (unsigned back = 1; back <= 3; ++back) {
    const auto lead = static_cast<unsigned char>(p[-static_cast<std::ptrdiff_t>(back)]);
    const unsigned length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > back) asked |= Below(length - back);
  }
  return asked;
}

// Whether byte may follow lead as its first continuation byte: after E0,
// ED, F0 and F4 a narrower range rules out overlong forms, surrogates and
// code points above U+10FFFF.
constexpr bool FitsAsFirstContinuation(unsigned char lead, unsigned char byte) {
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  return byte >= low && byte <= high;
}

constexpr bool FirstContinuationsAsTheDecoderTakesThem() {
  for (unsigned lead = 0xC2; lead <= 0xF4; ++lead) {
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
      const auto l = static_cast<unsigned char>(lead);
      const auto b = static_cast<unsigned char>(byte);
      if (FitsAsFirstContinuation(l, b) != FitsAfter(l, 0, b)) return false;
    }
  }
  return true;
}
static_assert(FirstContinuationsAsTheDecoderTakesThem());
