#include "console/text/runs/digit_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/support/digit_run_facts.h"
#include "tests/support/run_implementations.h"

namespace norvale {
namespace {

using testing::RunImplementation;
using testing::RunImplementations;

bool InSet(char c, std::span<const ByteRange> ranges) {
  const auto byte = static_cast<unsigned char>(c);
  return std::ranges::any_of(ranges,
                             [byte](ByteRange range) { return byte >= range.low && byte <= range.high; });
}

void ExpectRunOneByOneWouldFind(const RunImplementation& implementation, std::string_view text,
                                std::span<const ByteRange> ranges) {
  std::size_t length = 0;
  while (length < text.size() && InSet(text[length], ranges)) ++length;
  const DigitRun run = implementation.digit_run(text, ranges);
  const std::string shown = implementation.name + (": " + ::testing::PrintToString(std::string(text)));
  ASSERT_EQ(run.text.data(), text.data()) << shown;
  ASSERT_EQ(run.text.size(), length) << shown;
  ASSERT_EQ(run.facts, testing::DigitRunFactsByDefinition(run.text)) << shown;
}

// Runs of every length across the 64-byte blocks, in texts that end where
// their allocation does (so that a load past the end is an error under the
// address sanitizer): mostly members, with underscores alone and doubled,
// zeros, the bytes next to each range and bytes of 0x80 and above.
TEST(ScanDigitRun, FindsTheRunAndItsFactsAsOneByteAtATimeWould) {
  const std::vector<std::vector<ByteRange>> sets = {
      {{'0', '9'}, {'_', '_'}},
      {{'0', '9'}, {'A', 'F'}, {'_', '_'}, {'a', 'f'}},
      {{'0', '9'}},
      {{'0', '9'}, {'A', 'F'}, {'a', 'f'}},
  };
  const std::string others("/:@G`g^\x7F\x80\xB0\xFF .", 13);
  std::mt19937 random(13);
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const auto& ranges : sets) {
      for (int trial = 0; trial < 4000; ++trial) {
        const std::size_t size = random() % 300;
        const std::string members = trial % 3 == 0   ? "0000000_"
                                    : trial % 3 == 1 ? "0123456789abcdefABCDEF_"
                                                     : "1_";
        std::vector<char> text(size);  // no room behind the text
        for (char& c : text)
          c = random() % 97 != 0 ? members[random() % members.size()] : others[random() % others.size()];
        ExpectRunOneByOneWouldFind(implementation, std::string_view(text.data(), size), ranges);
      }
    }
  }
}

// Two underscores in a row are found wherever they stand, across a block's
// end included, and only within the run.
TEST(ScanDigitRun, FindsDoubledUnderscoresAtEveryPlace) {
  static constexpr std::array kDigits = {ByteRange{'0', '9'}, ByteRange{'_', '_'}};
  for (const RunImplementation& implementation : RunImplementations()) {
    for (std::size_t at = 0; at + 1 < 200; ++at) {
      std::string text(200, '1');
      text[at] = text[at + 1] = '_';
      ExpectRunOneByOneWouldFind(implementation, text, kDigits);
      text[at + 1] = 'x';  // the run ends between them
      ExpectRunOneByOneWouldFind(implementation, text, kDigits);
    }
  }
}

}  // namespace
}  // namespace norvale
