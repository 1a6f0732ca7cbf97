#pragma once

// Where blanks begin in a block, by the byte patterns of blank_bytes.h.
#include "console/text/runs/implementation/generic/sequence_masks.h"

// The bytes of b that are ASCII blanks.
[[gnu::always_inline]] inline Register AsciiBlanks(Register b) {
  const auto in = [b](const ByteRange& range) {
    return range.low == range.high ? Vector::Equals(b, range.low) : Vector::InRange(b, range.low, range.high);
  };
  constexpr std::size_t kRanges = sizeof kAsciiBlankRanges / sizeof kAsciiBlankRanges[0];
  Register blank = in(kAsciiBlankRanges[0]);
  for (std::size_t i = 1; i < kRanges; ++i) blank = Vector::Or(blank, in(kAsciiBlankRanges[i]));
  return blank;
}

// The positions where a blank of two bytes begins, for the bytes b0 and b1
// that stand there and one place on.
[[gnu::always_inline]] inline Register TwoByteBlankStarts(Register b0, Register b1) {
  Register blank = Vector::Splat(0);
  for (const TwoByteBlank& two : kTwoByteBlanks)
    blank = Vector::Or(blank, Vector::And(Vector::Equals(b0, two.lead), Vector::Equals(b1, two.second)));
  return blank;
}

// The positions where a blank of three bytes begins, for the bytes b0, b1
// and b2 that stand there and one and two places on.
[[gnu::always_inline]] inline Register ThreeByteBlankStarts(Register b0, Register b1, Register b2) {
  Register blank = Vector::Splat(0);
  for (const ThreeByteBlanks& three : kThreeByteBlanks) {
    const Register lead = Vector::And(Vector::Equals(b0, three.lead), Vector::Equals(b1, three.second));
    blank = Vector::Or(blank, Vector::And(lead, Vector::InRange(b2, three.third_low, three.third_high)));
  }
  return blank;
}

// Where blanks begin, and the positions their later bytes take.
struct Blanks {
  std::uint64_t starts;
  Taken later;
};

[[gnu::always_inline]] inline Blanks FindBlanks(const char* p) {
  const std::uint64_t ascii = BlockBits(p, AsciiBlanks);
  const std::uint64_t two =
      Classify(p, [](Register b0, Register b1, Register, Register) { return TwoByteBlankStarts(b0, b1); });
  const std::uint64_t three = Classify(
      p, [](Register b0, Register b1, Register b2, Register) { return ThreeByteBlankStarts(b0, b1, b2); });
  const Taken two_later = Following(two, 1);
  const Taken three_later = Following(three, 2);
  return {ascii | two | three, {two_later.here | three_later.here, two_later.beyond | three_later.beyond}};
}
