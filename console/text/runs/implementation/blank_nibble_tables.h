#pragma once

// The blanks by the four-bit halves of their bytes, the tables a vector
// looks them up in: made from the blanks' patterns (blank_bytes.h) when the
// code compiles, and checked there against them byte by byte.
#include <algorithm>
#include <cstddef>
#include <iterator>

#include "console/text/runs/implementation/blank_bytes.h"
#include "console/text/runs/implementation/nibble_table.h"
#include "console/text/utf8.h"

namespace norvale::runs {

// The ASCII blanks by their low four bits, which differ from blank to
// blank: a byte is an ASCII blank exactly where the entry its low four bits
// pick is the byte itself. Every other entry's low four bits differ from
// its index, so that no byte picks itself there.
constexpr NibbleTable AsciiBlanksByLowNibble() {
  NibbleTable table{};
  for (unsigned low = 0; low < 16; ++low) table.entries[low] = static_cast<unsigned char>(low ^ 1);
  for (const ByteRange& range : kAsciiBlankRanges) {
    for (unsigned c = range.low; c <= range.high; ++c)
      table.entries[c & 0x0F] = static_cast<unsigned char>(c);
  }
  return table;
}
constexpr NibbleTable kAsciiBlanksByLowNibble = AsciiBlanksByLowNibble();

constexpr bool AsciiBlanksByLowNibbleAreTheAsciiBlanks() {
  for (unsigned byte = 0; byte <= 0xFF; ++byte) {
    const bool blank = std::ranges::any_of(kAsciiBlankRanges, [byte](const ByteRange& range) {
      return byte >= range.low && byte <= range.high;
    });
    if ((kAsciiBlanksByLowNibble.entries[byte & 0x0F] == byte) != blank) return false;
  }
  return true;
}
static_assert(AsciiBlanksByLowNibbleAreTheAsciiBlanks());

// The blanks past ASCII by the four-bit halves of their bytes: one bit for
// each pattern of kTwoByteBlanks and kThreeByteBlanks, in a table of the top
// and one of the low four bits of each of the three bytes from a position.
// Each byte of a pattern is one value, or a range within one value of the
// top four bits, or any (the third byte of a two-byte blank): a set of top
// halves by a set of low halves, which the two tables hold exactly. The six
// looked up and joined by And are then not 0 exactly where such a blank
// begins.
struct BlankNibbleTables {
  NibbleTable first_high;
  NibbleTable first_low;
  NibbleTable second_high;
  NibbleTable second_low;
  NibbleTable third_high;
  NibbleTable third_low;
};

constexpr std::size_t kBlankPatterns = std::size(kTwoByteBlanks) + std::size(kThreeByteBlanks);
static_assert(kBlankPatterns <= 8, "one bit a pattern in a byte");

// The pattern's bit for the bytes from low to high, one value of the top
// four bits unless all 256.
constexpr void AddBlankBytes(NibbleTable& high, NibbleTable& low, unsigned from, unsigned to, unsigned bit) {
  for (unsigned byte = from; byte <= to; ++byte) {
    high.entries[byte >> 4] = static_cast<unsigned char>(high.entries[byte >> 4] | bit);
    low.entries[byte & 0x0F] = static_cast<unsigned char>(low.entries[byte & 0x0F] | bit);
  }
}

constexpr BlankNibbleTables MakeBlankNibbleTables() {
  BlankNibbleTables t{};
  unsigned bit = 1;
  for (const TwoByteBlank& two : kTwoByteBlanks) {
    AddBlankBytes(t.first_high, t.first_low, two.lead, two.lead, bit);
    AddBlankBytes(t.second_high, t.second_low, two.second, two.second, bit);
    AddBlankBytes(t.third_high, t.third_low, 0x00, 0xFF, bit);
    bit <<= 1;
  }
  for (const ThreeByteBlanks& three : kThreeByteBlanks) {
    AddBlankBytes(t.first_high, t.first_low, three.lead, three.lead, bit);
    AddBlankBytes(t.second_high, t.second_low, three.second, three.second, bit);
    AddBlankBytes(t.third_high, t.third_low, three.third_low, three.third_high, bit);
    bit <<= 1;
  }
  return t;
}
constexpr BlankNibbleTables kBlankNibbleTables = MakeBlankNibbleTables();

// For each pattern and each of its three bytes, the two tables give the
// pattern's bit for every byte it allows and for no other: then the six
// joined give it exactly where all three bytes are allowed.
constexpr bool BlankNibbleTablesAreTheBlankPatterns() {
  const auto exact = [](const NibbleTable& high, const NibbleTable& low, unsigned from, unsigned to,
                        unsigned bit) {
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
      const bool looked_up = (high.entries[byte >> 4] & low.entries[byte & 0x0F] & bit) != 0;
      if (looked_up != (byte >= from && byte <= to)) return false;
    }
    return true;
  };
  const BlankNibbleTables& t = kBlankNibbleTables;
  unsigned bit = 1;
  for (const TwoByteBlank& two : kTwoByteBlanks) {
    if (!exact(t.first_high, t.first_low, two.lead, two.lead, bit) ||
        !exact(t.second_high, t.second_low, two.second, two.second, bit) ||
        !exact(t.third_high, t.third_low, 0x00, 0xFF, bit)) {
      return false;
    }
    bit <<= 1;
  }
  for (const ThreeByteBlanks& three : kThreeByteBlanks) {
    if (!exact(t.first_high, t.first_low, three.lead, three.lead, bit) ||
        !exact(t.second_high, t.second_low, three.second, three.second, bit) ||
        !exact(t.third_high, t.third_low, three.third_low, three.third_high, bit)) {
      return false;
    }
    bit <<= 1;
  }
  return true;
}
static_assert(BlankNibbleTablesAreTheBlankPatterns());

// The pass by the halves takes a blank so found as a whole sequence, with
// no check of its own: each pattern is one, a lead that asks for as many
// continuation bytes as the pattern has after it, a first one in the
// lead's range, and a third byte, if any, a continuation byte throughout.
constexpr bool BlankPatternsAreWellFormed() {
  return std::ranges::all_of(kTwoByteBlanks,
                             [](const TwoByteBlank& two) {
                               return ContinuationCount(two.lead) == 1 && FitsAfter(two.lead, 0, two.second);
                             }) &&
         std::ranges::all_of(kThreeByteBlanks, [](const ThreeByteBlanks& three) {
           return ContinuationCount(three.lead) == 2 && FitsAfter(three.lead, 0, three.second) &&
                  three.third_low <= three.third_high && FitsAfter(three.lead, 1, three.third_low) &&
                  FitsAfter(three.lead, 1, three.third_high);
         });
}
static_assert(BlankPatternsAreWellFormed());

}  // namespace norvale::runs
