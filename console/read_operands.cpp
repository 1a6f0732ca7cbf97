/*
 * Reads words and number tokens from a character reader with one character of look-ahead: each
 * loop takes a character, and the first that does not fit goes back through UnreadChar for the
 * next call. An end or a failure stops the loop with what was gathered, and nothing is put back
 * then.
 */
#include "console/read_operands.h"

#include <string_view>

#include "console/is_blank.h"

namespace norvale {
namespace {

// Each continuation byte carries six bits and the lead byte the rest: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Takes the next character into token if it is one of set; any other
// character goes back to the reader.
bool AcceptFrom(CharReader& reader, std::string_view set, std::string& token) {
  const CharRead read = ReadChar(reader);
  if (read.kind != CharRead::Kind::character) return false;
  // The range check comes before the cast: U+0130 cut to one byte would be 0x30, the digit 0.
  if (read.character < 0x80 && set.find(static_cast<char>(read.character)) != set.npos) {
    token += static_cast<char>(read.character);
    return true;
  }
  UnreadChar(reader);
  return false;
}

}  // namespace

void SkipBlanks(CharReader& reader) {
  for (;;) {
    const CharRead read = ReadChar(reader);
    if (read.kind != CharRead::Kind::character) return;
    if (!IsBlank(read.character)) {
      UnreadChar(reader);
      return;
    }
  }
}

std::string ReadWord(CharReader& reader) {
  SkipBlanks(reader);
  std::string word;
  for (;;) {
    const CharRead read = ReadChar(reader);
    if (read.kind != CharRead::Kind::character) return word;
    if (IsBlank(read.character)) {
      UnreadChar(reader);
      return word;
    }
    AppendUtf8(word, read.character);
  }
}

std::string ReadNumberToken(CharReader& reader) {
  std::string token;
  const auto accept = [&](std::string_view set) { return AcceptFrom(reader, set, token); };
  const auto accept_all = [&](std::string_view set) {
    while (accept(set)) {
    }
  };

  // nan is tried before the sign, so a signed nan is never read as one.
  if (accept("nN") && accept("aA") && accept("nN")) return token;
  accept("+-");
  // The letters of a partial match stay in the token and the grammar goes on behind them: in5
  // comes out as in5.
  if (accept("iI") && accept("nN") && accept("fF")) return token;
  const bool hex = accept("0") && accept("xX");
  const std::string_view digits = hex ? "0123456789aAbBcCdDeEfF_" : "0123456789_";
  accept_all(digits);
  if (accept(".")) accept_all(digits);
  // In hexadecimal e is a digit, so 0x1e3 is all mantissa and only p opens an exponent.
  if (accept(hex ? "pP" : "eEpP")) {
    accept("+-");
    accept_all("0123456789_");
  }
  return token;
}

}  // namespace norvale
