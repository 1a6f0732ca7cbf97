#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "console/reading/ascii_set.h"
#include "console/streams/byte_source.h"

namespace norvale {

// After this many characters the reader reports end of input.
inline constexpr std::int64_t kCharLimit = std::int64_t{1} << 30;

// The blocks asked of the stream start small, for the short input of most
// runs, and double up to kReadBlock whenever the stream fills one.
inline constexpr std::size_t kFirstBlock = std::size_t{1} << 12;
inline constexpr std::size_t kReadBlock = std::size_t{1} << 17;

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct CharRead {
  enum class Kind { character, end, failure };
  Kind kind;
  char32_t character = 0;
  int error = 0;  // errno of the stream, for Kind::failure
};

// Decodes UTF-8 from a byte source, one character at a time. Every byte that is
// not part of a well-formed sequence becomes one U+FFFD, and the bytes taken to
// find the fault are decoded afresh. Bytes come from the stream in blocks, and
// a block is asked for only when the next byte is needed; when the reader is
// dropped, the stream gets back every byte of the block not taken.
struct CharReader {
  explicit CharReader(ByteSource& source, std::int64_t char_limit = kCharLimit);
  ~CharReader() { stream.GiveBack(filled - next); }
  CharReader(const CharReader&) = delete;
  CharReader& operator=(const CharReader&) = delete;

  ByteSource& stream;
  std::unique_ptr<unsigned char[]> block;
  std::size_t block_size = kFirstBlock;
  std::size_t next = 0;    // the next byte of the block to take
  std::size_t filled = 0;  // bytes the stream placed in the block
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

// Delivers at once the run of characters of set that the block holds ahead,
// as far as the character limit allows, and returns them; valid until the
// next read. Empty when a character is pushed back or bytes are held, and at
// the end of the block: ReadChar goes on from there.
std::string_view ReadAsciiRun(CharReader& reader, const AsciiSet& set);

}  // namespace norvale
