#pragma once

#include "console/text/bounded_text.h"

namespace norvale {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// How many continuation bytes follow a lead byte; 0 for a byte that cannot
// begin a sequence (an ASCII byte, a continuation byte, C0 and C1, F5 to FF).
constexpr int ContinuationCount(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

// Whether byte may stand at position (0 for the first) among the continuation
// bytes of lead. Narrowing the first one after E0, ED, F0 and F4 rules out
// overlong forms, surrogates and code points above U+10FFFF.
constexpr bool FitsAfter(unsigned char lead, int position, unsigned char byte) {
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (position == 0) {
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  return byte >= low && byte <= high;
}

// The UTF-8 bytes of a code point (no surrogate, at most U+10FFFF).
using Utf8Character = BoundedText<4>;
Utf8Character EncodeUtf8(char32_t c);

}  // namespace norvale
