#include "console/text/runs/digit_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <string_view>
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

// Long runs of digits (body repeated), alone or in groups, which the bulk
// paths take a stretch of whole blocks at a time, with what ends such a
// stretch placed in it: an underscore, two in a row, one that ends the run,
// a digit of another range, a byte that ends the run (NUL among them, the
// byte of a range left empty). Each is placed on either side of a block's
// end, early and after more blocks than are taken one by one after a
// stretch ends, alone and with an underscore far on, and after leading
// zeros, alone or in groups, which the facts follow until the first other
// digit.
std::vector<std::string> LongRunsOf(std::string_view body) {
  const std::vector<std::string> pieces = {"_", "__", "_x", "a", "x", "0", std::string(1, '\0')};
  constexpr std::size_t kBlock = 64;
  const std::vector<std::size_t> places = {
      0, 63, 64, 65, 127, 129, kBlock * 70 - 1, kBlock * 70, kBlock * 70 + 2};
  constexpr std::size_t kSize = kBlock * 150;
  std::vector<std::string> texts;
  std::string grouped_zeros;
  while (grouped_zeros.size() < kBlock * 70) grouped_zeros += "0_00";
  for (const std::string& lead : {std::string(), std::string(200, '0'), grouped_zeros}) {
    for (const std::string& piece : pieces) {
      for (const std::size_t at : places) {
        std::string text = lead;
        for (std::size_t i = 0; text.size() < kSize; ++i) text.push_back(body[i % body.size()]);
        const auto place = [&text](std::size_t from, std::string_view bytes) {
          std::ranges::copy(bytes, text.begin() + static_cast<std::ptrdiff_t>(from));
        };
        place(lead.size() + at, piece);
        texts.push_back(text);
        // The first byte of a block far on, where an underscore before the
        // stretch must not count as the one before it.
        place((lead.size() + at) / kBlock * kBlock + kBlock * 67, "_");
        texts.push_back(text);
      }
    }
  }
  return texts;
}

TEST(ScanDigitRun, FindsTheFactsOfLongRunsOfDigits) {
  const std::vector<ByteRange> decimal = {{'0', '9'}, {'_', '_'}};
  const std::vector<ByteRange> hex = {{'0', '9'}, {'A', 'F'}, {'_', '_'}, {'a', 'f'}};
  struct Digits {
    std::vector<ByteRange> ranges;
    std::string body;
  };
  const std::vector<Digits> runs = {{decimal, "123456789"}, {hex, "123456789"}, {hex, "7a9F0cE1bD"},
                                    {decimal, "1_"},        {decimal, "123_"},  {hex, "7a_F0_"}};
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const auto& [ranges, body] : runs) {
      for (const std::string& text : LongRunsOf(body))
        ExpectRunOneByOneWouldFind(implementation, text, ranges);
    }
  }
}

}  // namespace
}  // namespace norvale
