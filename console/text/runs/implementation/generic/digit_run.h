#pragma once

// ScanDigitRun. A block of 64 bytes gives three masks, one bit per byte:
// members of the ranges, underscores and zeros. The run ends at the first
// non-member; its facts are the masks' bits within it, so each byte is
// loaded once.
#include "console/text/runs/implementation/generic/in_ranges.h"

// What the blocks of a run add up to; two underscores in a row may meet
// across a block's end, so the last byte's is kept for the next block.
class Tally {
 public:
  // The run's bits of a block, as far as the run goes.
  void Add(std::uint64_t run, std::uint64_t underscores, std::uint64_t zeros) {
    const std::uint64_t taken = underscores & run;
    underscores_ += Count(taken);
    doubled_ |= taken & ((taken << 1) | underscore_before_);
    nonzero_ |= run & ~(underscores | zeros);
    underscore_before_ = taken >> 63;
  }

  // Blocks of the run with no underscore, after a digit other than 0.
  void AddPlain() { underscore_before_ = 0; }

  [[nodiscard]] bool Nonzero() const { return nonzero_ != 0; }
  [[nodiscard]] DigitRunFacts Facts() const { return {underscores_, doubled_ != 0, Nonzero()}; }

 private:
  std::size_t underscores_ = 0;
  std::uint64_t doubled_ = 0;
  std::uint64_t nonzero_ = 0;
  std::uint64_t underscore_before_ = 0;
};

// Where the blocks from at whose bytes all lie from low to high end, as
// many as follow one another. Most blocks of a long token are digits of one
// range with no underscore, and one range's test says so for less than the
// tests of every range and the underscores: a third of them on the portable
// word, for decimal digits. A loop of its own, so that its constants stay in
// registers.
[[gnu::noinline]] inline std::size_t PlainDigitBlocks(const char* text, std::size_t at, std::size_t size,
                                                      unsigned char low, unsigned char high) {
  while (size - at >= kBlock &&
         AllInBlock(text + at, [low, high](Register b) { return Vector::InAsciiRange(b, low, high); })) {
    at += kBlock;
  }
  return at;
}

// Takes with PlainDigitBlocks the blocks from at of the first range alone,
// where they may be taken: once a digit other than 0 is seen, when the range
// holds no underscore. Whether they were looked for.
inline bool TakePlainDigitBlocks(const char* text, std::size_t& at, std::size_t size, const ByteRange& first,
                                 Tally& tally) {
  if ((first.low <= '_' && '_' <= first.high) || !tally.Nonzero()) return false;
  const std::size_t end = PlainDigitBlocks(text, at, size, first.low, first.high);
  if (end != at) tally.AddPlain();
  at = end;
  return true;
}

// The run's blocks where the text holds 64 bytes, then its last bytes
// copied into a block of their own behind which stands a byte no range
// holds (0x80, which is not ASCII), so that no load reaches past the text.
// The ranges are copied first, so that their splats stay in registers.
template <std::size_t kRanges>
DigitRunEnd DigitRunIn(const char* text, std::size_t size, const ByteRange* digits) {
  // NOLINTBEGIN(modernize-avoid-c-arrays): a std::array calls shared functions (blank_bytes.h)
  ByteRange ranges[kRanges];
  for (std::size_t i = 0; i < kRanges; ++i) ranges[i] = digits[i];
  Tally tally;
  // The end of the run within the block from p, or 64 where it goes on.
  const auto block = [&](const char* p) {
    const auto in_ranges = [&](Register b) { return InRanges<kRanges>(b, ranges); };
    const auto underscore = [](Register b) { return Vector::Equals(b, '_'); };
    // Most blocks of a long token lie in the run whole, and most have no
    // underscore: each said of the whole block needs no mask of its own.
    const bool whole = AllInBlock(p, in_ranges);
    const std::uint64_t in = whole ? ~std::uint64_t{0} : BlockBits(p, in_ranges);
    const std::uint64_t underscores = whole && !AnyInBlock(p, underscore) ? 0 : BlockBits(p, underscore);
    // Once a digit other than 0 is seen, zeros tell nothing more.
    const std::uint64_t zeros =
        tally.Nonzero() ? 0 : BlockBits(p, [](Register b) { return Vector::Equals(b, '0'); });
    const unsigned end = in == ~std::uint64_t{0} ? 64U : FirstClear(in);
    tally.Add(end == 64 ? in : Below(end), underscores, zeros);
    return end;
  };
  // After the blocks of the first range alone end, kUntriedAfterPlain blocks
  // are taken one by one before they are looked for again (the blocks before
  // the first digit other than 0 one by one too), so that tokens whose blocks
  // mix the ranges, as hexadecimal digits do, seldom pay for a try.
  constexpr int kUntriedAfterPlain = 64;
  std::size_t at = 0;
  while (size - at >= kBlock) {
    const int one_by_one = TakePlainDigitBlocks(text, at, size, ranges[0], tally) ? kUntriedAfterPlain : 1;
    for (int n = 0; n < one_by_one && size - at >= kBlock; ++n, at += kBlock) {
      const unsigned end = block(text + at);
      if (end < kBlock) return {at + end, tally.Facts()};
    }
  }
  char last[kBlock];
  // The builtins, for no shared inline function; an empty text may have no
  // bytes to copy from at all.
  __builtin_memset(last, 0x80, kBlock);
  if (size > at) __builtin_memcpy(last, text + at, size - at);
  return {at + block(last), tally.Facts()};
  // NOLINTEND(modernize-avoid-c-arrays)
}

inline DigitRunEnd DigitRunOf(const char* text, std::size_t size, const ByteRange* ranges,
                              std::size_t range_count) {
  if (range_count == 0) return {};
  return WithRangeCount(range_count,
                        [&]<std::size_t kRanges>() { return DigitRunIn<kRanges>(text, size, ranges); });
}
