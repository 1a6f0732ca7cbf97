#pragma once

// ScanDigitRun written once over a vector type (vector/sse2.h,
// vector/avx2.h) and compiled for each in a translation unit of its own. A
// block of 64 bytes gives three masks, one bit per byte: members of the
// ranges, underscores and zeros. The run ends at the first non-member; the
// facts are the masks' bits within it, so each byte is loaded once.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/reading/digit_runs.h"
#include "console/reading/vector/block_bits.h"

namespace norvale::digit_kernels {

using vector::BlockBits;
using vector::kBlock;

// What the blocks of a run add up to; two underscores in a row may meet
// across a block's end, so the last byte's is kept for the next block.
class Tally {
 public:
  // The run's bits of a block, as far as the run goes.
  void Add(std::uint64_t run, std::uint64_t underscores, std::uint64_t zeros) {
    const std::uint64_t taken = underscores & run;
    underscores_ += static_cast<std::size_t>(__builtin_popcountll(taken));
    doubled_ |= taken & ((taken << 1) | underscore_before_);
    nonzero_ |= run & ~(underscores | zeros);
    underscore_before_ = taken >> 63;
  }

  [[nodiscard]] bool Nonzero() const { return nonzero_ != 0; }
  [[nodiscard]] DigitRunFacts Facts() const { return {underscores_, doubled_ != 0, Nonzero()}; }

 private:
  std::size_t underscores_ = 0;
  std::uint64_t doubled_ = 0;
  std::uint64_t nonzero_ = 0;
  std::uint64_t underscore_before_ = 0;
};

// The run's blocks where the text holds 64 bytes, then its last bytes
// copied into a block of their own behind which stands a byte no range
// holds (0x80, which is not ASCII), so that no load reaches past the text.
// The ranges are copied first, so that their splats stay in registers.
template <class V, std::size_t kRanges>
DigitRun DigitRunIn(std::string_view text, std::span<const ByteRange, kRanges> digits) {
  using R = typename V::Register;
  std::array<ByteRange, kRanges> ranges{};
  std::copy(digits.begin(), digits.end(), ranges.begin());
  Tally tally;
  // The end of the run within the block from p, or 64 where it goes on.
  const auto block = [&](const char* p) {
    const std::uint64_t in = BlockBits<V>(p, [&](R b) {
      R member = V::InRange(b, ranges[0].low, ranges[0].high);
      for (std::size_t i = 1; i < kRanges; ++i)
        member = V::Or(member, V::InRange(b, ranges[i].low, ranges[i].high));
      return member;
    });
    const std::uint64_t underscores = BlockBits<V>(p, [](R b) { return V::Equals(b, '_'); });
    // Once a digit other than 0 is seen, zeros tell nothing more.
    const std::uint64_t zeros = tally.Nonzero() ? 0 : BlockBits<V>(p, [](R b) { return V::Equals(b, '0'); });
    const auto end = in == ~std::uint64_t{0} ? 64U : static_cast<unsigned>(__builtin_ctzll(~in));
    tally.Add(end == 64 ? in : (std::uint64_t{1} << end) - 1, underscores, zeros);
    return end;
  };
  std::size_t at = 0;
  for (; text.size() - at >= kBlock; at += kBlock) {
    const unsigned end = block(text.data() + at);
    if (end < kBlock) return {text.substr(0, at + end), tally.Facts()};
  }
  std::array<char, kBlock> last{};
  last.fill(static_cast<char>(0x80));
  std::copy(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), last.begin());
  return {text.substr(0, at + block(last.data())), tally.Facts()};
}

// The count of ranges made a constant, so that the compiler unrolls the
// tests of each step.
template <class V>
DigitRun DigitRunOf(std::string_view text, std::span<const ByteRange> ranges) {
  switch (ranges.size()) {
    case 0:
      return {text.substr(0, 0), {}};
    case 1:
      return DigitRunIn<V>(text, ranges.first<1>());
    case 2:
      return DigitRunIn<V>(text, ranges.first<2>());
    case 3:
      return DigitRunIn<V>(text, ranges.first<3>());
    default:
      return DigitRunIn<V>(text, ranges.first<4>());
  }
}

}  // namespace norvale::digit_kernels
