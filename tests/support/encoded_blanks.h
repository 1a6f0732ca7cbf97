#pragma once

#include <array>
#include <string_view>

namespace norvale::testing {

// Every blank of the input rules, encoded in UTF-8: the ASCII ones, then
// U+0085, U+00A0, U+1680, U+2000, U+200A, U+2028, U+2029, U+202F, U+205F and
// U+3000 (U+2001 to U+2009 share the bytes of U+2000 but the last).
inline constexpr auto kEncodedBlanks = std::to_array<std::string_view>({
    " ",
    "\t",
    "\n",
    "\r",
    "\v",
    "\f",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
});

}  // namespace norvale::testing
