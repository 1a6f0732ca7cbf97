#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "console/streams/byte_source.h"

namespace norvale::testing {

// Bytes from memory for the reader, in blocks of at most block_size bytes,
// with an optional read error when the byte at error_at is asked for. It
// keeps the bytes given back, and notes every way of using it wrongly.
class ByteFeed final : public ByteSource {
 public:
  explicit ByteFeed(std::string input, std::optional<std::size_t> error_at_byte = std::nullopt,
                    std::size_t block_size = 1)
      : bytes(std::move(input)), error_at(error_at_byte), block_size_(block_size) {}

  BlockRead Read(std::span<unsigned char> block) override {
    asked_after_end_or_error = asked_after_end_or_error || stopped_;
    if (error_at && position == *error_at) {
      stopped_ = true;
      ++errors_reported;
      return {BlockRead::Kind::error};
    }
    if (position == bytes.size()) {
      stopped_ = true;
      ++ends_reported;
      return {BlockRead::Kind::end};
    }
    std::size_t size = std::min({block.size(), block_size_, bytes.size() - position});
    if (error_at && *error_at > position) size = std::min(size, *error_at - position);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(position), size, block.begin());
    position += size;
    last_block_ = size;
    return {BlockRead::Kind::bytes, size};
  }

  void GiveBack(std::size_t unused) override {
    ++give_backs;
    // A block is asked for only when a byte of it is needed.
    if (last_block_ > 0 && unused >= last_block_) asked_for_an_unused_block = true;
    if (unused > last_block_) gave_back_more_than_delivered = true;
    position -= std::min(unused, last_block_);
    last_block_ = 0;
    stopped_ = false;  // a new reading may start here
  }

  [[nodiscard]] std::string Unread() const { return bytes.substr(position); }

  // The fake's record, open to the tests that set it up and read it.
  // NOLINTBEGIN(misc-non-private-member-variables-in-classes)
  std::string bytes;
  std::optional<std::size_t> error_at;
  std::size_t position = 0;  // bytes taken from the stream, once given back
  int ends_reported = 0;
  int errors_reported = 0;
  int give_backs = 0;
  bool asked_after_end_or_error = false;
  bool asked_for_an_unused_block = false;
  bool gave_back_more_than_delivered = false;
  // NOLINTEND(misc-non-private-member-variables-in-classes)

 private:
  std::size_t block_size_;
  std::size_t last_block_ = 0;
  bool stopped_ = false;
};

}  // namespace norvale::testing
