#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "console/byte_source.h"

namespace norvale::testing {

// Bytes from memory for the reader, with an optional read error at a chosen
// byte, keeping count of what was taken and how often the end was reported.
struct ByteFeed {
  explicit ByteFeed(std::string input, std::optional<std::size_t> error_at_byte = std::nullopt)
      : bytes(std::move(input)), error_at(error_at_byte) {}

  std::string bytes;
  std::optional<std::size_t> error_at;
  std::size_t taken = 0;
  int ends_reported = 0;

  ByteSource Source() {
    return [this]() -> ByteRead {
      if (error_at && taken == *error_at) return {ByteRead::Kind::error, 0, EIO};
      if (taken == bytes.size()) {
        ++ends_reported;
        return {ByteRead::Kind::end};
      }
      return {ByteRead::Kind::byte, static_cast<unsigned char>(bytes[taken++])};
    };
  }

  std::string Unread() const { return bytes.substr(taken); }
};

}  // namespace norvale::testing
