// The runs as the rest of the program asks for them, each through the
// implementation chosen for the text's size.
#include <algorithm>

#include "console/text/runs/byte_ranges.h"
#include "console/text/runs/character_runs.h"
#include "console/text/runs/digit_runs.h"
#include "console/text/runs/implementation/implementation.h"

namespace norvale {

CharacterRun BlankRun(std::string_view text) {
  return runs::ImplementationFor(text.size()).blank_run(text.data(), text.size());
}

CharacterRun NonBlankRun(std::string_view text) {
  return runs::ImplementationFor(text.size()).non_blank_run(text.data(), text.size());
}

DigitRun ScanDigitRun(std::string_view text, std::span<const ByteRange> digits) {
  const runs::DigitRunEnd end =
      runs::ImplementationFor(text.size())
          .digit_run(text.data(), text.size(), digits.data(), std::min(digits.size(), kMostRanges));
  return {text.substr(0, end.length), end.facts};
}

std::size_t CountInRanges(std::string_view text, std::span<const ByteRange> ranges) {
  return runs::ImplementationFor(text.size())
      .count_in_ranges(text.data(), text.size(), ranges.data(), std::min(ranges.size(), kMostRanges));
}

}  // namespace norvale
