#include "console/text/ascii_runs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/support/digit_run_facts.h"

namespace norvale {
namespace {

// The count by its definition, a byte at a time.
std::size_t CountOneByOne(std::string_view text, std::span<const ByteRange> ranges) {
  std::size_t count = 0;
  for (; count < text.size(); ++count) {
    const auto byte = static_cast<unsigned char>(text[count]);
    bool in = false;
    for (const ByteRange range : ranges) in = in || (byte >= range.low && byte <= range.high);
    if (!in) break;
  }
  return count;
}

// Texts of every length across the 8- and 16-byte steps, made of bytes at and
// next to the ends of each range, and of bytes of 0x80 and above.
TEST(CountInRanges, CountsAsOneByteAtATimeWould) {
  const std::vector<std::vector<ByteRange>> sets = {
      {{'0', '9'}},
      {{'0', '0'}},
      {{'0', '9'}, {'a', 'f'}, {'A', 'F'}},
      {{'0', '9'}, {'A', 'F'}, {'_', '_'}, {'a', 'f'}},
      {{0x09, 0x0D}, {0x20, 0x20}},
      {{0x00, 0x08}, {0x0E, 0x1F}, {0x21, 0x7F}},
  };
  const std::string bytes("\x00\x08\x09\x0D\x0E\x1F\x20\x21/09:@AFG_`afg\x7F\x80\xC2\xFF", 24);
  std::mt19937 random(7);
  for (const auto& ranges : sets) {
    // Mostly members, so that long runs occur.
    std::string members;
    for (const char c : bytes) {
      if (CountOneByOne(std::string_view(&c, 1), ranges) == 1) members += c;
    }
    for (int trial = 0; trial < 3000; ++trial) {
      std::string text(random() % 48, '\0');
      for (char& c : text)
        c = random() % 8 != 0 ? members[random() % members.size()] : bytes[random() % bytes.size()];
      ASSERT_EQ(CountInRanges(text, ranges), CountOneByOne(text, ranges)) << ::testing::PrintToString(text);
    }
  }
}

// Underscores, zeros and other digits in every arrangement, across the 8- and
// 16-byte steps.
TEST(ExamineDigitRun, AgreesWithItsDefinition) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text(random() % 48, '\0');
    const char* alphabet = trial % 2 == 0 ? "__1_0" : "_00000000";
    for (char& c : text) c = alphabet[random() % std::strlen(alphabet)];
    ASSERT_EQ(ExamineDigitRun(text), testing::DigitRunFactsByDefinition(text))
        << ::testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace norvale
