#include "console/reading/is_blank.h"

#include <algorithm>
#include <array>

namespace norvale {
namespace {

struct Range {
  char32_t from;
  char32_t to;
};

constexpr std::array<Range, 10> kBlanks{{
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

}  // namespace

bool IsBlank(char32_t c) {
  if (c >= 0x10000) return false;
  return std::ranges::any_of(kBlanks, [c](const Range& range) { return c >= range.from && c <= range.to; });
}

}  // namespace norvale
