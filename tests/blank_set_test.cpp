/*
 * Holds the blank test to an exact set: the listed code points are accepted one by one, then a
 * sweep of the whole Unicode range counts 25 in all, so no other can be.
 */
#include "console/text/blank_set.h"

#include <gtest/gtest.h>

namespace norvale {
namespace {

TEST(IsBlank, TheTwentyFiveWhiteSpaceCodePoints) {
  for (char32_t c : {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,   0xA0,   0x1680,
                     0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006, 0x2007, 0x2008,
                     0x2009, 0x200A, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000}) {
    EXPECT_TRUE(IsBlank(c)) << std::hex << static_cast<unsigned>(c);
  }
  int blanks = 0;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) blanks += IsBlank(c) ? 1 : 0;
  EXPECT_EQ(blanks, 25);
}

TEST(IsBlank, LookalikesAndNeighboursAreNot) {
  // The last two have the low 16 bits of 0x20 and 0x3000, so a lookup that cut the code point
  // short would take them for blanks.
  for (char32_t c : {0x00,   0x08,   0x0E,   0x1C,   0x1F,   0x21,   0x84,   0x86,   0x9F,    0xA1,   0x180E,
                     0x1FFF, 0x200B, 0x2027, 0x202A, 0x2060, 0x3001, 0xFEFF, 0xFFFD, 0x10020, 0x13000}) {
    EXPECT_FALSE(IsBlank(c)) << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace norvale
