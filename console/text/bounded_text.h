#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace norvale {

// A short text in a buffer of its own, so that a question's lines, numbers
// and word need no heap. A piece is appended whole or not at all: a text that
// runs out of room never ends inside a piece (a character, say).
template <std::size_t Capacity>
class BoundedText {
 public:
  BoundedText() = default;
  // The text, or nothing where it does not fit.
  explicit BoundedText(std::string_view text) { Append(text); }

  // Whether the piece fitted; one that does not leaves the text as it was.
  bool Append(std::string_view piece) {
    if (piece.size() > Capacity - size_) return false;
    std::copy(piece.begin(), piece.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += piece.size();
    return true;
  }
  bool Append(char c) { return Append(std::string_view(&c, 1)); }
  bool AppendRepeated(std::size_t count, char c) {
    if (count > Capacity - size_) return false;
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(size_), count, c);
    size_ += count;
    return true;
  }

  // The decimal digits of value, after a minus sign if it is negative.
  bool AppendDecimal(std::int64_t value) {
    std::array<char, 20> digits{};  // -9223372036854775808
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return Append({digits.data(), static_cast<std::size_t>(end - digits.data())});
  }

  [[nodiscard]] std::string_view View() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, Capacity> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace norvale
