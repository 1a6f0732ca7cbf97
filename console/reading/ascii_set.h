#pragma once

#include <array>
#include <span>
#include <string_view>

#include "console/reading/ascii_runs.h"

namespace norvale {

// A set of ASCII characters: a table for one character at a time, and, when
// the set is at most four ranges of consecutive characters, those ranges for
// CountInRanges.
class AsciiSet {
 public:
  constexpr explicit AsciiSet(std::string_view members) {
    for (const char c : members) member_[static_cast<unsigned char>(c)] = true;
    FindRanges();
  }
  // Every ASCII character but those given.
  static constexpr AsciiSet AllBut(std::string_view excluded) {
    AsciiSet set("");
    for (int c = 0; c < 0x80; ++c) set.member_[c] = excluded.find(static_cast<char>(c)) == excluded.npos;
    set.FindRanges();
    return set;
  }

  constexpr bool Has(unsigned char byte) const { return member_[byte]; }
  constexpr bool Has(char32_t c) const { return c < 0x80 && member_[c]; }
  // Empty when the set has more than four ranges.
  constexpr std::span<const ByteRange> Ranges() const { return {ranges_.data(), range_count_}; }

 private:
  constexpr void FindRanges() {
    std::size_t count = 0;
    for (int from = 0; from < 0x80; ++from) {
      if (!member_[from] || (from > 0 && member_[from - 1])) continue;
      int to = from;
      while (to + 1 < 0x80 && member_[to + 1]) ++to;
      if (count < ranges_.size()) {
        ranges_[count] = {static_cast<unsigned char>(from), static_cast<unsigned char>(to)};
      }
      ++count;
    }
    range_count_ = count <= ranges_.size() ? count : 0;
  }

  std::array<bool, 256> member_{};
  std::array<ByteRange, 4> ranges_{};
  std::size_t range_count_ = 0;
};

}  // namespace norvale
