#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/memory/heap_ptr.h"
#include "console/reading/ascii_set.h"
#include "console/reading/char_limit.h"
#include "console/streams/byte_source.h"
#include "console/text/runs/digit_runs.h"

namespace norvale {

// The blocks asked of the stream start small, for the short input of most
// runs, and double up to kReadBlock whenever the stream fills one and the
// heap has room for the larger block. The first lives on the stack: at 1 KiB
// a question touches one stack page fewer than at 4 KiB (docs/performance.md).
inline constexpr std::size_t kFirstBlock = std::size_t{1} << 10;
inline constexpr std::size_t kReadBlock = std::size_t{1} << 17;

struct CharRead {
  enum class Kind { character, end, failure };
  Kind kind{};
  char32_t character = 0;
};

// Decodes UTF-8 from a byte source, one character at a time or a run at once.
// Every byte that is not part of a well-formed sequence becomes one U+FFFD,
// and the bytes taken to find the fault are decoded afresh. Bytes come from
// the stream in blocks, and a block is asked for only when the next byte is
// needed; when the reader is dropped, the stream gets back every byte of the
// block not taken.
class CharReader {
 public:
  explicit CharReader(ByteSource& source, std::int64_t char_limit = kCharLimit);
  ~CharReader() { stream_.GiveBack(filled_ - next_); }
  CharReader(const CharReader&) = delete;
  CharReader& operator=(const CharReader&) = delete;

  CharRead ReadChar();

  // Puts back the character the last ReadChar delivered; one level only, and
  // only right after that ReadChar.
  void UnreadChar();

  // Whether the stream has reported an error; it is not asked again.
  [[nodiscard]] bool Failed() const { return failed_; }

  // Characters delivered less characters put back.
  [[nodiscard]] std::int64_t Count() const { return count_; }

  // Each of these takes at once a run of characters that the block holds
  // ahead, as far as the character limit allows, and takes nothing when a
  // character is pushed back or bytes are held: ReadChar goes on from where
  // they stop.

  // Members of digits, and what they hold; the run is valid until the next
  // read.
  DigitRun ReadDigitRun(const AsciiSet& digits);
  // Blanks, ASCII or not.
  void SkipBlankRun();
  // Non-blank characters of any kind, malformed bytes included.
  void SkipNonBlankRun();

 private:
  using FirstBlock = std::array<unsigned char, kFirstBlock>;

  struct NextByte {
    CharRead::Kind kind{};  // character for a byte
    unsigned char byte = 0;
  };

  CharRead Deliver(char32_t c);
  CharRead DecodeNext();
  CharRead Malformed(const std::array<unsigned char, 3>& taken, int count);
  NextByte TakeByte();
  bool FillBlock();
  void GrowBlock();
  // The bytes the block holds ahead, no more than the characters the limit
  // still allows (a character is at least one byte); empty while a
  // character is pushed back or bytes are held.
  [[nodiscard]] std::string_view Ahead() const;
  void Take(std::size_t bytes, std::size_t characters);

  ByteSource& stream_;
  // The first block is the reader's own, so a short input takes no heap;
  // the larger ones a long input grows into are allocated, their bytes left
  // uninitialised: the stream fills them before anything reads them.
  FirstBlock first_block_;
  HeapBytes grown_block_;
  unsigned char* block_ = first_block_.data();
  std::size_t block_size_ = kFirstBlock;
  std::size_t next_ = 0;    // the next byte of the block to take
  std::size_t filled_ = 0;  // bytes the stream placed in the block
  std::optional<char32_t> pushback_;
  std::array<unsigned char, 3> held_{};  // taken from the stream, not yet decoded
  int held_count_ = 0;
  std::int64_t count_ = 0;
  std::int64_t limit_;
  bool end_ = false;     // the stream has ended and is not asked again
  bool failed_ = false;  // the stream has reported an error and is not asked again
  char32_t last_ = 0;    // the last character ReadChar delivered, for UnreadChar
};

}  // namespace norvale
