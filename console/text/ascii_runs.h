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

// Bytes counted in bulk, sixteen or eight at a time where the processor
// allows: long runs of digits, letters or underscores are the bulk of a long
// input.

// How many of the first bytes of text lie in one of the ranges (at most four;
// any further ones are not looked at).
std::size_t CountInRanges(std::string_view text, std::span<const ByteRange> ranges);

// What a run of digits and underscores holds, found in one pass.
struct DigitRunFacts {
  std::size_t underscores = 0;
  bool doubled_underscore = false;  // two in a row somewhere
  bool nonzero = false;             // a byte that is neither 0 nor an underscore

  friend bool operator==(const DigitRunFacts&, const DigitRunFacts&) = default;
};
DigitRunFacts ExamineDigitRun(std::string_view run);

inline std::size_t CountDecimalDigits(std::string_view text) {
  static constexpr std::array kDigits = {ByteRange{'0', '9'}};
  return CountInRanges(text, kDigits);
}

inline std::size_t CountZeros(std::string_view text) {
  static constexpr std::array kZero = {ByteRange{'0', '0'}};
  return CountInRanges(text, kZero);
}

}  // namespace norvale
