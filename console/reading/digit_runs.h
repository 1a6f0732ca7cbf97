#pragma once

#include <span>
#include <string_view>

#include "console/text/ascii_runs.h"

namespace norvale {

// A run of digits and underscores at the start of a text, and what it holds.
struct DigitRun {
  std::string_view text;
  DigitRunFacts facts;
};

// The members of digits (at most four ranges) at the start of text, and
// their facts as ExamineDigitRun tells them, found in one pass: a long token
// is read at the speed of the reading alone.
DigitRun ScanDigitRun(std::string_view text, std::span<const ByteRange> digits);

}  // namespace norvale
