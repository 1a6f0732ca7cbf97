#include "console/text/utf8.h"

namespace norvale {

Utf8Character EncodeUtf8(char32_t c) {
  Utf8Character text;
  if (c < 0x80) {
    text.Append(static_cast<char>(c));
    return text;
  }
  if (c < 0x800) {
    text.Append(static_cast<char>(0xC0 | (c >> 6)));
  } else if (c < 0x10000) {
    text.Append(static_cast<char>(0xE0 | (c >> 12)));
    text.Append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
  } else {
    text.Append(static_cast<char>(0xF0 | (c >> 18)));
    text.Append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    text.Append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
  }
  text.Append(static_cast<char>(0x80 | (c & 0x3F)));
  return text;
}

}  // namespace norvale
