#pragma once

// Where blanks begin in a block, by the byte patterns of blank_bytes.h.
#include "console/text/runs/implementation/generic/sequence_masks.h"

// The bytes of b that are ASCII blanks.
[[gnu::always_inline]] inline Marks AsciiBlanks(Register b) {
  const auto in = [b](const ByteRange& range) {
    return range.low == range.high ? Vector::Equals(b, range.low) : Vector::InRange(b, range.low, range.high);
  };
  constexpr std::size_t kRanges = sizeof kAsciiBlankRanges / sizeof kAsciiBlankRanges[0];
  Marks blank = in(kAsciiBlankRanges[0]);
  for (std::size_t i = 1; i < kRanges; ++i) blank = Vector::Or(blank, in(kAsciiBlankRanges[i]));
  return blank;
}

// The bytes of b that may be ASCII blanks, for positions decided after
// (FirstBlankOf): every ASCII blank, and the controls 08, 0E and 0F with
// them, since 08 to 0F is one test of the bytes' Xor with 08 (three
// operations on the portable word, where tab to carriage return took seven).
[[gnu::always_inline]] inline Marks AsciiBlankCandidates(Register b) {
  static_assert(BlanksBeginWithin({{0x08, 0x0F}, {0x20, 0x20}, {0x80, 0xFF}}));
  return Vector::Or(Vector::InRangeForAny(b, 0x08, 0x0F), Vector::EqualsForAny(b, 0x20));
}

// The positions where a blank of two bytes begins, for the bytes b0 and b1
// that stand there and one place on.
[[gnu::always_inline]] inline Marks TwoByteBlankStarts(Register b0, Register b1) {
  Marks blank{};
  for (const TwoByteBlank& two : kTwoByteBlanks)
    blank = Vector::Or(blank, Vector::And(Vector::Equals(b0, two.lead), Vector::Equals(b1, two.second)));
  return blank;
}

// The positions where a blank of three bytes begins, for the bytes b0, b1
// and b2 that stand there and one and two places on.
[[gnu::always_inline]] inline Marks ThreeByteBlankStarts(Register b0, Register b1, Register b2) {
  Marks blank{};
  for (const ThreeByteBlanks& three : kThreeByteBlanks) {
    const Marks lead = Vector::And(Vector::Equals(b0, three.lead), Vector::Equals(b1, three.second));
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

// The positions whose first two bytes b0 and b1 begin a blank outside ASCII:
// every two-byte blank, and the three-byte ones but for their third byte,
// which the few positions found are then decided by. Pairs, not leads and
// second bytes apart: hiragana, E3 81, pairs a blank's lead with another's
// second byte. A pair is where both bytes' differences from it are 0, one
// test where each byte took its own; a test for the block's yes or no, which
// marks every such position and, after the first, perhaps others, that the
// bytes then rule out. Pairs that differ in one bit of the second byte are
// one test (kBlankLeadPairs). Given kOnlyLead, the pairs of that lead
// alone, for a block where it is the one that matters.
constexpr int kEveryLead = -1;
template <int kOnlyLead = kEveryLead>
[[gnu::always_inline]] inline Marks BlankLeadPairs(Register b0, Register b1) {
  Marks pairs{};
  for (std::size_t i = 0; i < kBlankLeadPairs.count; ++i) {
    const BlankLeadPair& pair = kBlankLeadPairs.pairs[i];
    if (kOnlyLead != kEveryLead && pair.lead != kOnlyLead) continue;
    const Register second = pair.ignored == 0 ? b1 : Vector::AndNot(Vector::Splat(pair.ignored), b1);
    pairs =
        Vector::Or(pairs, Vector::EqualsForAny(Vector::Or(Vector::Xor(b0, Vector::Splat(pair.lead)),
                                                          Vector::Xor(second, Vector::Splat(pair.second))),
                                               0));
  }
  return pairs;
}

// Whether the pass finds where blanks begin exactly, every blank's bytes
// tested at every position, or only where their first two bytes stand, the
// few positions found then decided one by one (FirstBlankOf). A vector of 16
// bytes or more tests the third bytes for fewer instructions a block than
// the positions of the mixed word cost one by one, whose branches, taken by
// bytes the processor cannot foresee, miss a third of the time
// (valgrind --tool=cachegrind --branch-sim=yes); the 64-bit word pays for
// each byte test five operations, more than the few positions cost.
constexpr bool kBlankStartsInPass = Vector::kBytes >= 16;

// Whether a blank begins at p, by its own bytes.
[[gnu::always_inline]] inline bool BlankBeginsAt(const char* p) {
  // Loops, not std::ranges::any_of, whose instances would be functions
  // shared with every other object (tests/own_symbols.py).
  const auto byte = [p](int i) { return static_cast<unsigned char>(p[i]); };
  bool blank = false;
  for (const ByteRange& range : kAsciiBlankRanges)
    blank = blank || (byte(0) >= range.low && byte(0) <= range.high);
  for (const TwoByteBlank& two : kTwoByteBlanks)
    blank = blank || (byte(0) == two.lead && byte(1) == two.second);
  for (const ThreeByteBlanks& three : kThreeByteBlanks) {
    blank = blank || (byte(0) == three.lead && byte(1) == three.second && byte(2) >= three.third_low &&
                      byte(2) <= three.third_high);
  }
  return blank;
}

// Where the first blank of the block from p begins, or 64, given the
// positions where one may begin. A word holds few of them, characters whose
// first two bytes are those of a blank, and each is decided by its own
// bytes for less than every blank pattern over the block costs; a block of
// many takes the patterns. The patterns cost more the smaller
// the vector, and so do the bytes decided one by one instead.
[[gnu::always_inline]] inline unsigned FirstBlankOf(const char* p, std::uint64_t may_begin) {
  constexpr std::size_t kFewCandidates = 256 / Vector::kBytes;
  if (Count(may_begin) > kFewCandidates) {
    const std::uint64_t starts = FindBlanks(p).starts;
    return starts == 0 ? kBlock : FirstSet(starts);
  }
  for (; may_begin != 0; may_begin &= may_begin - 1) {
    const unsigned at = FirstSet(may_begin);
    if (BlankBeginsAt(p + at)) return at;
  }
  return kBlock;
}
