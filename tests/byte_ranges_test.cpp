#include "console/text/runs/byte_ranges.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/support/run_implementations.h"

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

// Texts of every length across the 8-, 16- and 32-byte steps, made of bytes at and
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
  for (const testing::RunImplementation& implementation : testing::RunImplementations()) {
    for (const auto& ranges : sets) {
      // Mostly members, so that long runs occur.
      std::string members;
      for (const char c : bytes) {
        if (CountOneByOne(std::string_view(&c, 1), ranges) == 1) members += c;
      }
      for (int trial = 0; trial < 3000; ++trial) {
        std::string text(random() % 80, '\0');
        for (char& c : text)
          c = random() % 8 != 0 ? members[random() % members.size()] : bytes[random() % bytes.size()];
        ASSERT_EQ(implementation.count_in_ranges(text, ranges), CountOneByOne(text, ranges))
            << implementation.name << ": " << ::testing::PrintToString(text);
      }
    }
  }
}

}  // namespace
}  // namespace norvale
