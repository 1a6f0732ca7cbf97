#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "console/text/runs/byte_ranges.h"

namespace norvale {

// What a run of digits and underscores holds: all a number needs of it
// besides its first digits, found in the same pass that finds its end.
struct DigitRunFacts {
  std::size_t underscores = 0;
  bool doubled_underscore = false;  // two in a row somewhere
  bool nonzero = false;             // a byte that is neither 0 nor an underscore

  friend bool operator==(const DigitRunFacts&, const DigitRunFacts&) = default;
};

// A run of digits and underscores at the start of a text, and what it holds.
struct DigitRun {
  std::string_view text;
  DigitRunFacts facts;
};

// The members of digits (at most kMostRanges ranges) at the start of text,
// and their facts, found in one pass: a long token is read at the speed of
// the reading alone.
DigitRun ScanDigitRun(std::string_view text, std::span<const ByteRange> digits);

}  // namespace norvale
