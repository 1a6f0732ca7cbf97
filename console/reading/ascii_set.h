#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "console/text/runs/byte_ranges.h"

namespace norvale {

// Not constexpr: a set that reaches this call is no constant expression, so
// it does not compile.
inline void MoreRangesThanKMostRanges() {}

// A set of ASCII characters of at most kMostRanges ranges of consecutive
// ones: a table for one character at a time, and the ranges for
// CountInRanges.
class AsciiSet {
 public:
  // A constant expression: a set of more ranges does not compile.
  consteval explicit AsciiSet(std::string_view members) {
    for (const char c : members) member_[static_cast<unsigned char>(c)] = true;
    for (std::size_t from = 0; from < 0x80; ++from) {
      if (!member_[from] || (from > 0 && member_[from - 1])) continue;
      std::size_t to = from;
      while (to + 1 < 0x80 && member_[to + 1]) ++to;
      if (range_count_ == ranges_.size()) MoreRangesThanKMostRanges();
      ranges_[range_count_++] = {static_cast<unsigned char>(from), static_cast<unsigned char>(to)};
    }
  }

  [[nodiscard]] constexpr bool Has(char32_t c) const { return c < 0x80 && member_[c]; }
  [[nodiscard]] constexpr std::span<const ByteRange> Ranges() const { return {ranges_.data(), range_count_}; }

 private:
  std::array<bool, 0x80> member_{};
  std::array<ByteRange, kMostRanges> ranges_{};
  std::size_t range_count_ = 0;
};

}  // namespace norvale
