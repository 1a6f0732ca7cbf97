#pragma once

#include <string>

namespace norvale {

// The UTF-8 bytes of a code point (no surrogate, at most U+10FFFF).
std::string EncodeUtf8(char32_t c);

}  // namespace norvale
