#pragma once

// Blocks of a run of blanks that repeats a few characters: one blank over and
// over, or a short cycle of them.
#include "console/text/runs/implementation/generic/sequence_masks.h"

// Once a block is known to be blanks, and its bytes from its first
// character on repeat with a period of P bytes that ends on a character,
// every later byte that equals the byte P before it continues the same
// characters: a block whose 64 bytes, and the three after them that its last
// character may take, each equal the byte P before is blanks too, and its
// characters are its bytes that are not continuation bytes. That is two
// loads and a comparison a vector, as cheap as a word.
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
        untried_ = 0;
        return;
      }
    }
  }

  // Whether the block from p repeats the one before, and then the
  // characters that begin in it. The bytes after the block are compared too,
  // a whole vector of them where the last character needs three at most.
  [[gnu::always_inline]] bool Take(const char* p, std::size_t& characters) const {
    if (period_ == 0) return false;
    Register same = Vector::Same(Vector::Load(p + kBlock), Vector::Load(p + kBlock - period_));
    for (std::size_t i = 0; i < kBlock; i += Vector::kBytes)
      same = Vector::And(same, Vector::Same(Vector::Load(p + i), Vector::Load(p + i - period_)));
    if (Vector::Mask(same) != kAllLanes) return false;
    characters += kBlock - CountInBlock(p, [](Register b) { return Vector::ContinuationBytes(b); });
    return true;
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
  int untried_ = 0;
};
