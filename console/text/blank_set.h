#pragma once

#include <algorithm>
#include <array>

namespace norvale {

// The blanks: Unicode White_Space, 25 code points, line ends among them. The
// one statement of the set; the bulk paths' byte patterns are checked
// against it when they compile.
struct BlankRange {
  char32_t from;
  char32_t to;
};

inline constexpr std::array<BlankRange, 10> kBlankRanges{{
    {0x0009, 0x000D},  // tab, line feed, vertical tab, form feed, carriage return
    {0x0020, 0x0020},  // space
    {0x0085, 0x0085},  // next line
    {0x00A0, 0x00A0},  // no-break space
    {0x1680, 0x1680},  // ogham space mark
    {0x2000, 0x200A},  // en quad to hair space
    {0x2028, 0x2029},  // line separator, paragraph separator
    {0x202F, 0x202F},  // narrow no-break space
    {0x205F, 0x205F},  // medium mathematical space
    {0x3000, 0x3000},  // ideographic space
}};

constexpr bool IsBlank(char32_t c) {
  return std::ranges::any_of(kBlankRanges,
                             [c](const BlankRange& range) { return c >= range.from && c <= range.to; });
}

}  // namespace norvale
