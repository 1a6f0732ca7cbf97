#pragma once

// Blocks of a run of blanks that repeats a few characters: one blank over and
// over, or a short cycle of them.
#include "console/text/runs/implementation/generic/sequence_masks.h"

// Whether each byte of the block from p, and of the vector after it that
// its last character may reach into, equals the one period bytes before.
// The bytes' differences are joined, and one test asks whether any is left.
[[gnu::always_inline]] inline bool RepeatsBytesBefore(const char* p, unsigned period) {
  Register differ = Vector::Xor(Vector::Load(p + kBlock), Vector::Load(p + kBlock - period));
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes)
    differ = Vector::Or(differ, Vector::Xor(Vector::Load(p + i), Vector::Load(p + i - period)));
  return Vector::All(Vector::Equals(differ, 0));
}

// Once a block is known to be blanks, and its bytes from its first
// character on repeat with a period of P bytes that ends on a character,
// every later byte that equals the byte P before it continues the same
// characters: a block whose 64 bytes, and the three after them that its last
// character may take, each equal the byte P before is blanks too, and its
// characters are its bytes that are not continuation bytes. That is two
// loads, an exclusive or and an or a vector, and one test a block.
class RepeatedBlanks {
 public:
  // After the block from p, at least kLongestPeriod bytes into the text, was
  // found to be blanks beginning at starts: looks for the period in it.
  [[gnu::always_inline]] void Learn(const char* p, std::uint64_t starts) {
    period_ = 0;
    if (untried_ > 0) {
      --untried_;
      return;
    }
    untried_ = kUntriedAfterFailure;  // unless the period is found
    const unsigned first = FirstSet(starts);
    std::uint64_t ends = starts & ~Below(first + 1);  // where the characters after the first begin
    for (int tried = 0; tried < kMostCharacters && ends != 0; ++tried, ends &= ends - 1) {
      const unsigned period = FirstSet(ends) - first;
      if (period > kLongestPeriod) return;
      if ((RepeatsAfter(p, period) | Below(first + period)) == ~std::uint64_t{0}) {
        period_ = period;
        cycle_ = period >> __builtin_ctz(period);
        untried_ = 0;
        return;
      }
    }
  }

  // Where the blocks from at that repeat the one before end, as many as
  // follow one another, adding the characters that begin in them.
  //
  // Within them each byte equals the one P before, from the first block's
  // start to past the last one's end, so each equals the one C blocks
  // before, where C * 64 is the least multiple of 64 that P divides (C =
  // P / gcd(P, 64), the odd part of P): the row's characters are those of
  // its first C blocks, once for every C blocks, and of as many of them as
  // are left. A loop of its own, whose counts stay in registers: kept in
  // the object, a block at a time, they went to memory and back each block.
  [[gnu::always_inline]] std::size_t TakeRow(const char* text, std::size_t at, std::size_t size,
                                             std::size_t& characters) const {
    if (period_ == 0) return at;
    // NOLINTNEXTLINE(modernize-avoid-c-arrays): a std::array calls shared functions (blank_bytes.h)
    std::size_t up_to[kLongestPeriod];  // the characters of the row's first blocks, through each
    std::size_t blocks = 0;
    for (; BlockFits(at, size) && RepeatsBytesBefore(text + at, period_); at += kBlock, ++blocks) {
      if (blocks < cycle_) {
        const std::size_t before = blocks == 0 ? 0 : up_to[blocks - 1];
        up_to[blocks] = before + kBlock -
                        CountInBlock(text + at, [](Register b) { return Vector::ContinuationBytes(b); });
      }
    }
    if (blocks == 0) return at;
    const std::size_t left = blocks % cycle_;
    characters += blocks / cycle_ * up_to[cycle_ - 1] + (left == 0 ? 0 : up_to[left - 1]);
    return at;
  }

 private:
  // A blank is at most three bytes, so a period of sixteen bytes holds at
  // least five of them; U+3000, U+00A0 and U+2028 in turn repeat every eight.
  // The search looks at the first four characters' ends, and after a block
  // where it finds no period it rests for 32 blocks. Counted in instructions
  // (valgrind --tool=callgrind over reading_bench UnicodeBlankRun): the
  // search more than halves the work on blanks that repeat, looking at more
  // characters gains next to nothing, and resting keeps blanks at random,
  // which never repeat, near their cost without the search, which a search
  // in every block would raise far more.
  static constexpr unsigned kLongestPeriod = 16;
  static constexpr int kMostCharacters = 4;
  static constexpr int kUntriedAfterFailure = 32;

  // The positions of the block from p whose byte equals the one period
  // bytes before.
  [[gnu::always_inline]] static std::uint64_t RepeatsAfter(const char* p, unsigned period) {
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < kBlock; i += Vector::kBytes)
      mask |= Vector::Mask(Vector::Same(Vector::Load(p + i), Vector::Load(p + i - period))) << i;
    return mask;
  }

  unsigned period_ = 0;  // none known
  unsigned cycle_ = 1;   // C
  int untried_ = 0;
};
