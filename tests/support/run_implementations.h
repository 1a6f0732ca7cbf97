#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/text/runs/implementation/implementation.h"

namespace norvale::testing {

// An implementation of the runs, as the tests call it.
struct RunImplementation {
  std::string name;
  std::function<CharacterRun(std::string_view)> blank_run;
  std::function<CharacterRun(std::string_view)> non_blank_run;
  std::function<DigitRun(std::string_view, std::span<const ByteRange>)> digit_run;
  std::function<std::size_t(std::string_view, std::span<const ByteRange>)> count_in_ranges;
};

// Every implementation this build has and this processor runs, and the one
// the program chooses for each text, so that each is held to the same rules.
inline std::vector<RunImplementation> RunImplementations() {
  std::vector<RunImplementation> all = {{"chosen", BlankRun, NonBlankRun, ScanDigitRun, CountInRanges}};
  for (const runs::Implementation* runs : runs::AvailableImplementations()) {
    const auto range_count = [](std::span<const ByteRange> ranges) {
      return std::min(ranges.size(), kMostRanges);
    };
    all.push_back({
        runs->name,
        [runs](std::string_view text) { return runs->blank_run(text.data(), text.size()); },
        [runs](std::string_view text) { return runs->non_blank_run(text.data(), text.size()); },
        [runs, range_count](std::string_view text, std::span<const ByteRange> ranges) {
          const runs::DigitRunEnd end =
              runs->digit_run(text.data(), text.size(), ranges.data(), range_count(ranges));
          return DigitRun{text.substr(0, end.length), end.facts};
        },
        [runs, range_count](std::string_view text, std::span<const ByteRange> ranges) {
          return runs->count_in_ranges(text.data(), text.size(), ranges.data(), range_count(ranges));
        },
    });
  }
  return all;
}

}  // namespace norvale::testing
