#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/text/runs/character_runs.h"

namespace norvale::testing {

// The characters of text one at a time, by the decoding rules: a
// well-formed sequence is one character, any other byte one of its own.
struct Piece {
  std::size_t length;
  char32_t code_point;  // U+FFFD for a byte of its own
};

inline Piece PieceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, lead};
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 1;
  if (length == 1 || at + length > text.size()) return {1, 0xFFFD};
  char32_t code_point = lead & (0xFF >> (length + 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {1, 0xFFFD};
    code_point = code_point << 6 | (byte(i) & 0x3F);
  }
  static constexpr auto kSmallest = std::to_array<char32_t>({0, 0, 0x80, 0x800, 0x10000});
  if (code_point < kSmallest[length] || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return {1, 0xFFFD};
  }
  return {length, code_point};
}

inline bool IsWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// The run by its definition: characters while each is (or is not) a blank,
// stopping before a lead byte whose sequence might reach past the end.
inline CharacterRun RunOneByOne(std::string_view text, bool blanks) {
  CharacterRun run;
  while (run.bytes < text.size()) {
    const auto lead = static_cast<unsigned char>(text[run.bytes]);
    const std::size_t needed = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 1;
    if (run.bytes + needed > text.size()) break;
    const Piece piece = PieceAt(text, run.bytes);
    if (IsWhiteSpace(piece.code_point) != blanks) break;
    run.bytes += piece.length;
    ++run.characters;
  }
  return run;
}

}  // namespace norvale::testing
