#pragma once

#include <string>
#include <string_view>

namespace norvale::differential {

// A byte as a log line shows it: itself when printable ASCII, else \xHH.
inline std::string Printable(unsigned char c) {
  if (c >= 0x20 && c < 0x7F && c != '\\') return {static_cast<char>(c)};
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  return {'\\', 'x', kHexDigits[c >> 4], kHexDigits[c & 0xF]};
}

}  // namespace norvale::differential
