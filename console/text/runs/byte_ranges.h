#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace norvale {

// An inclusive range of ASCII bytes.
struct ByteRange {
  unsigned char low;
  unsigned char high;  // below 0x80
};

// The most ranges a run is tested against: the vector paths test each byte
// against every range, their steps unrolled for each count.
inline constexpr std::size_t kMostRanges = 4;

// How many of the first bytes of text lie in one of the ranges (at most
// kMostRanges; any further ones are not looked at). Long runs of digits,
// letters or underscores are the bulk of a long input, so they are counted a
// vector at a time.
std::size_t CountInRanges(std::string_view text, std::span<const ByteRange> ranges);

inline std::size_t CountDecimalDigits(std::string_view text) {
  static constexpr std::array kDigits = {ByteRange{'0', '9'}};
  return CountInRanges(text, kDigits);
}

inline std::size_t CountZeros(std::string_view text) {
  static constexpr std::array kZero = {ByteRange{'0', '0'}};
  return CountInRanges(text, kZero);
}

}  // namespace norvale
