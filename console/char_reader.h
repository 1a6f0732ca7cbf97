#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "console/byte_source.h"

namespace norvale {

// After this many characters the reader reports end of input.
inline constexpr std::int64_t kCharLimit = std::int64_t{1} << 30;

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct CharRead {
  enum class Kind { character, end, failure };
  Kind kind;
  char32_t character = 0;
  int error = 0;  // errno of the stream, for Kind::failure
};

// Decodes UTF-8 from a byte source, one character at a time. Every byte that is
// not part of a well-formed sequence becomes one U+FFFD, and the bytes taken to
// find the fault are decoded afresh.
struct CharReader {
  explicit CharReader(ByteSource source, std::int64_t char_limit = kCharLimit)
      : stream(std::move(source)), limit(char_limit) {}

  ByteSource stream;
  std::optional<char32_t> pushback;
  std::array<unsigned char, 3> held{};  // taken from the stream, not yet decoded
  int held_count = 0;
  std::int64_t count = 0;  // characters delivered less characters put back
  bool end = false;        // the stream has ended and is not asked again
  bool failed = false;     // the stream has reported an error and is not asked again
  char32_t last = 0;       // the last character delivered, for UnreadChar
  std::int64_t limit;
};

CharRead ReadChar(CharReader& reader);

// Puts back the character the last ReadChar delivered; one level only.
void UnreadChar(CharReader& reader);

}  // namespace norvale
