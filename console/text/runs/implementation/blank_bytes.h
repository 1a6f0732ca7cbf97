#pragma once

// The blanks as the bulk paths test their bytes, checked when they compile
// against the one statement of the set (blank_set.h): a blank added there
// and not here, or here and not there, stops the build.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "console/text/blank_set.h"
#include "console/text/runs/byte_ranges.h"

namespace norvale::runs {

// C arrays: the vector code walks these tables, and the member functions
// of a std::array, emitted unoptimised in an object built for AVX2, would be
// functions shared with every other object (tests/own_symbols.py).

// The ASCII blanks: tab to carriage return, and space.
// NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
constexpr ByteRange kAsciiBlankRanges[] = {{0x09, 0x0D}, {0x20, 0x20}};

// The blanks outside ASCII: two bytes, or three with the third in a range.
struct TwoByteBlank {
  unsigned char lead;
  unsigned char second;
};
struct ThreeByteBlanks {
  unsigned char lead;
  unsigned char second;
  unsigned char third_low;
  unsigned char third_high;
};
// NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
constexpr TwoByteBlank kTwoByteBlanks[] = {{0xC2, 0x85}, {0xC2, 0xA0}};
// NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
constexpr ThreeByteBlanks kThreeByteBlanks[] = {
    {0xE1, 0x9A, 0x80, 0x80}, {0xE2, 0x80, 0x80, 0x8A}, {0xE2, 0x80, 0xA8, 0xA9},
    {0xE2, 0x80, 0xAF, 0xAF}, {0xE2, 0x81, 0x9F, 0x9F}, {0xE3, 0x80, 0x80, 0x80},
};

// The one blank of three bytes that begins with lead, where it begins only
// one and that one's third byte is a single byte, else a pattern of lead 0:
// every byte of such a blank is known, so one exact test says whether it
// begins somewhere.
constexpr ThreeByteBlanks OnlyThreeByteBlankOf(unsigned char lead) {
  ThreeByteBlanks only{};
  int patterns = 0;
  for (const ThreeByteBlanks& blanks : kThreeByteBlanks) {
    if (blanks.lead != lead) continue;
    only = blanks;
    ++patterns;
  }
  return patterns == 1 && only.third_low == only.third_high ? only : ThreeByteBlanks{};
}

// Whether the UTF-8 encoding of c (below U+10000) matches one of the
// patterns above.
constexpr bool MatchesBlankBytes(char32_t c) {
  if (c < 0x80) {
    return std::ranges::any_of(kAsciiBlankRanges,
                               [c](const ByteRange& range) { return c >= range.low && c <= range.high; });
  }
  if (c < 0x800) {
    const auto lead = static_cast<unsigned char>(0xC0 | (c >> 6));
    const auto second = static_cast<unsigned char>(0x80 | (c & 0x3F));
    return std::ranges::any_of(kTwoByteBlanks, [&](const TwoByteBlank& blank) {
      return lead == blank.lead && second == blank.second;
    });
  }
  const auto lead = static_cast<unsigned char>(0xE0 | (c >> 12));
  const auto second = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
  const auto third = static_cast<unsigned char>(0x80 | (c & 0x3F));
  return std::ranges::any_of(kThreeByteBlanks, [&](const ThreeByteBlanks& blanks) {
    return lead == blanks.lead && second == blanks.second && third >= blanks.third_low &&
           third <= blanks.third_high;
  });
}

// Every blank matches a pattern, and every pattern matches blanks alone,
// each encoded in its one well-formed way.
constexpr bool BlankBytesAreTheBlankSet() {
  for (const BlankRange& range : kBlankRanges) {
    for (char32_t c = range.from; c <= range.to; ++c) {
      if (c >= 0x10000 || !MatchesBlankBytes(c)) return false;
    }
  }
  const auto continuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
  for (const ByteRange& range : kAsciiBlankRanges) {
    for (char32_t c = range.low; c <= range.high; ++c) {
      if (c >= 0x80 || !IsBlank(c)) return false;
    }
  }
  for (const TwoByteBlank& blank : kTwoByteBlanks) {
    const char32_t c = (char32_t{blank.lead} & 0x1F) << 6 | (blank.second & 0x3F);
    if (blank.lead < 0xC2 || blank.lead > 0xDF || !continuation(blank.second) || !IsBlank(c)) return false;
  }
  for (const ThreeByteBlanks& blanks : kThreeByteBlanks) {
    for (unsigned third = blanks.third_low; third <= blanks.third_high; ++third) {
      const char32_t c = (char32_t{blanks.lead} & 0x0F) << 12 | (blanks.second & 0x3F) << 6 | (third & 0x3F);
      if ((blanks.lead & 0xF0) != 0xE0 || !continuation(blanks.second) ||
          !continuation(static_cast<unsigned char>(third)) || c < 0x800 || !IsBlank(c)) {
        return false;
      }
    }
  }
  return true;
}
static_assert(BlankBytesAreTheBlankSet());

// The first two bytes of the blanks past ASCII, each pair once, and two
// pairs whose second bytes differ in one bit joined as one, that bit in
// `ignored` and clear in `second`: the blanks from U+2000 to U+202F begin
// E2 80 and U+205F E2 81, one test of both bytes where they took two.
struct BlankLeadPair {
  unsigned char lead;
  unsigned char second;
  unsigned char ignored;
};
struct BlankLeadPairList {
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
  BlankLeadPair pairs[std::size(kTwoByteBlanks) + std::size(kThreeByteBlanks)];
  std::size_t count;
};

constexpr BlankLeadPairList JoinBlankLeadPairs() {
  BlankLeadPairList list{};
  const auto add = [&list](unsigned char lead, unsigned char second) {
    for (std::size_t i = 0; i < list.count; ++i) {
      BlankLeadPair& pair = list.pairs[i];
      if (pair.lead != lead) continue;
      const auto differ = static_cast<unsigned char>((pair.second ^ second) & ~pair.ignored);
      if (differ == 0) return;
      if (pair.ignored == 0 && std::has_single_bit(differ)) {
        pair = {lead, static_cast<unsigned char>(second & ~differ), differ};
        return;
      }
    }
    list.pairs[list.count++] = {lead, second, 0};
  };
  for (const TwoByteBlank& two : kTwoByteBlanks) add(two.lead, two.second);
  for (const ThreeByteBlanks& three : kThreeByteBlanks) add(three.lead, three.second);
  return list;
}
constexpr BlankLeadPairList kBlankLeadPairs = JoinBlankLeadPairs();

// The joined pairs match the first two bytes of every blank, and of blanks
// alone: each blank's pair is joined, and both pairs a joined one stands
// for, with its bit clear and set, are a blank's.
constexpr bool BlankLeadPairsAreTheBlanksPairs() {
  const auto joined = [](unsigned char lead, unsigned char second) {
    bool found = false;
    for (std::size_t i = 0; i < kBlankLeadPairs.count; ++i) {
      const BlankLeadPair& pair = kBlankLeadPairs.pairs[i];
      found = found || (lead == pair.lead && (second & ~pair.ignored) == pair.second);
    }
    return found;
  };
  const auto blank = [](unsigned char lead, unsigned char second) {
    bool found = false;
    for (const TwoByteBlank& two : kTwoByteBlanks)
      found = found || (lead == two.lead && second == two.second);
    for (const ThreeByteBlanks& three : kThreeByteBlanks)
      found = found || (lead == three.lead && second == three.second);
    return found;
  };
  for (const TwoByteBlank& two : kTwoByteBlanks) {
    if (!joined(two.lead, two.second)) return false;
  }
  for (const ThreeByteBlanks& three : kThreeByteBlanks) {
    if (!joined(three.lead, three.second)) return false;
  }
  for (std::size_t i = 0; i < kBlankLeadPairs.count; ++i) {
    const BlankLeadPair& pair = kBlankLeadPairs.pairs[i];
    if (std::popcount(pair.ignored) > 1 || (pair.second & pair.ignored) != 0 ||
        !blank(pair.lead, pair.second) ||
        !blank(pair.lead, static_cast<unsigned char>(pair.second | pair.ignored))) {
      return false;
    }
  }
  return true;
}
static_assert(BlankLeadPairsAreTheBlanksPairs());

// Whether every byte from low to high lies in one of the ranges.
constexpr bool Within(std::initializer_list<ByteRange> ranges, unsigned low, unsigned high) {
  for (unsigned byte = low; byte <= high; ++byte) {
    if (std::ranges::none_of(
            ranges, [byte](const ByteRange& range) { return byte >= range.low && byte <= range.high; }))
      return false;
  }
  return true;
}

// Whether every byte that begins a blank lies in one of the ranges: the
// quick tests that rule blanks out of a block rest on this.
constexpr bool BlanksBeginWithin(std::initializer_list<ByteRange> ranges) {
  return std::ranges::all_of(kAsciiBlankRanges,
                             [&](const ByteRange& range) { return Within(ranges, range.low, range.high); }) &&
         std::ranges::all_of(
             kTwoByteBlanks,
             [&](const TwoByteBlank& blank) { return Within(ranges, blank.lead, blank.lead); }) &&
         std::ranges::all_of(kThreeByteBlanks, [&](const ThreeByteBlanks& blanks) {
           return Within(ranges, blanks.lead, blanks.lead);
         });
}

}  // namespace norvale::runs
