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

// Where the blocks from at whose bytes all lie in the first kRanges of
// ranges end, as many as follow one another. Most blocks of a long token
// are digits with no underscore, and the tests of the ranges that hold no
// underscore say so for less than the tests of every range and the
// underscores: a third of them on the portable word, for decimal digits. A
// loop of its own, so that its constants stay in registers.
template <std::size_t kRanges>
[[gnu::noinline]] std::size_t PlainDigitBlocks(const char* text, std::size_t at, std::size_t size,
                                               const ByteRange* ranges) {
  // NOLINTBEGIN(modernize-avoid-c-arrays): as InRanges takes them
  ByteRange plain[kRanges];
  for (std::size_t i = 0; i < kRanges; ++i) plain[i] = ranges[i];
  while (size - at >= kBlock &&
         AllInBlock(text + at, [&](Register b) { return InRanges<kRanges>(b, plain); }))
    at += kBlock;
  return at;
  // NOLINTEND(modernize-avoid-c-arrays)
}

// Where the blocks from at whose bytes are all digits of the first kRanges
// of ranges or underscores end, their underscores added to tally: digits in
// groups, as in 1_000_000, put an underscore in every block. A loop of its
// own, as PlainDigitBlocks is.
template <std::size_t kRanges>
[[gnu::noinline]] std::size_t GroupedDigitBlocks(const char* text, std::size_t at, std::size_t size,
                                                 const ByteRange* ranges, Tally& tally) {
  // NOLINTBEGIN(modernize-avoid-c-arrays): as InRanges takes them
  ByteRange plain[kRanges];
  for (std::size_t i = 0; i < kRanges; ++i) plain[i] = ranges[i];
  const auto underscore = [](Register b) { return Vector::Equals(b, '_'); };
  const auto member = [&](Register b) { return Vector::Or(InRanges<kRanges>(b, plain), underscore(b)); };
  Tally blocks = tally;
  while (size - at >= kBlock && AllInBlock(text + at, member)) {
    // Every other byte counts as a zero: it is one where the digits are
    // zeros alone, and tells nothing more once a digit other than 0 is seen.
    const std::uint64_t underscores = BlockBits(text + at, underscore);
    blocks.Add(~std::uint64_t{0}, underscores, ~underscores);
    at += kBlock;
  }
  tally = blocks;
  return at;
  // NOLINTEND(modernize-avoid-c-arrays)
}

// The blocks from at of the first kRanges of digits alone, or where there
// are none and the run holds underscores, of those digits and underscores.
template <std::size_t kRanges>
std::size_t PlainOrGroupedDigitBlocks(const char* text, std::size_t at, std::size_t size,
                                      const ByteRange* digits, bool underscore, Tally& tally) {
  const std::size_t past_plain = PlainDigitBlocks<kRanges>(text, at, size, digits);
  if (past_plain != at) {
    tally.AddPlain();
    return past_plain;
  }
  return underscore ? GroupedDigitBlocks<kRanges>(text, at, size, digits, tally) : at;
}

// The ranges of a run that hold no underscore, the digits proper, whether
// one holds 0 and whether some range holds the underscore.
struct PlainRanges {
  explicit PlainRanges(const ByteRange* ranges, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      const bool holds_underscore = ranges[i].low <= '_' && '_' <= ranges[i].high;
      underscore = underscore || holds_underscore;
      if (holds_underscore) continue;
      digits[this->count++] = ranges[i];
      zero = zero || (ranges[i].low <= '0' && '0' <= ranges[i].high);
    }
  }
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): std::array's functions would be shared ones
  ByteRange digits[kMostRanges]{};
  std::size_t count = 0;
  bool zero = false;
  bool underscore = false;
};

// Takes the blocks from at that PlainOrGroupedDigitBlocks takes: of zeros
// alone before a digit other than 0 is seen, since the facts follow zeros
// until then, and of the plain ranges after. Whether they were looked for;
// a try for zeros that takes no block is made once, since its block holds
// another digit or ends the run.
inline bool TakeBulkDigitBlocks(const char* text, std::size_t& at, std::size_t size, const PlainRanges& plain,
                                Tally& tally) {
  if (!tally.Nonzero()) {
    // NOLINTNEXTLINE(modernize-avoid-c-arrays): as InRanges takes them
    static constexpr ByteRange kZero[] = {{'0', '0'}};
    if (!plain.zero) return false;
    const std::size_t from = at;
    at = PlainOrGroupedDigitBlocks<1>(text, at, size, kZero, plain.underscore, tally);
    return at != from;
  }
  if (plain.count == 0) return false;
  at = WithRangeCount(plain.count, [&]<std::size_t kRanges>() {
    return PlainOrGroupedDigitBlocks<kRanges>(text, at, size, plain.digits, plain.underscore, tally);
  });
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
  // After the blocks that TakeBulkDigitBlocks takes end, kUntriedAfterBulk
  // blocks are taken one by one before they are looked for again, so that
  // tokens whose blocks change in kind seldom pay for a try.
  constexpr int kUntriedAfterBulk = 64;
  const PlainRanges plain(ranges, kRanges);
  std::size_t at = 0;
  while (size - at >= kBlock) {
    const int one_by_one = TakeBulkDigitBlocks(text, at, size, plain, tally) ? kUntriedAfterBulk : 1;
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
