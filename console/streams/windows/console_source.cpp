// A console is read with ReadConsoleW, one UTF-16 unit at a time: the input
// is UTF-8 whatever the console's code page, and the rest of a typed line
// stays in the console for the next program. The console's mode and code
// page are left as they are.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "console/streams/windows/handle_sources.h"
#include "console/text/utf8.h"

namespace norvale {
namespace {

constexpr char16_t kEndOfFileKey = 0x1A;  // Ctrl+Z, at the start of a line

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

struct Unit {
  BlockRead::Kind kind;  // bytes for a unit
  char16_t value = 0;
};

class ConsoleSource final : public ByteSource {
 public:
  explicit ConsoleSource(HANDLE console) : console_(console) {}

  BlockRead Read(std::span<unsigned char> block) override {
    if (next_ == encoded_.View().size()) {
      const BlockRead decoded = DecodeCharacter();
      if (decoded.kind != BlockRead::Kind::bytes) return decoded;
    }
    const std::string_view encoded = encoded_.View();
    const std::size_t count = std::min(block.size(), encoded.size() - next_);
    std::copy_n(encoded.begin() + static_cast<std::ptrdiff_t>(next_), count, block.begin());
    next_ += count;
    return {BlockRead::Kind::bytes, count};
  }

  // A console takes nothing back; the reader leaves at most part of the
  // last character, and only at the character limit.
  void GiveBack(std::size_t /*unused*/) override {}

 private:
  Unit ReadUnit() {
    if (pending_) return *std::exchange(pending_, std::nullopt);
    wchar_t unit = 0;
    DWORD got = 0;
    if (::ReadConsoleW(console_, &unit, 1, &got, nullptr) == FALSE) {
      return {BlockRead::Kind::error};
    }
    if (got == 0) return {BlockRead::Kind::end};
    return {BlockRead::Kind::bytes, static_cast<char16_t>(unit)};
  }

  // The next character into encoded_, a surrogate pair as one, a lone
  // surrogate as U+FFFD; the unit read after a lone high surrogate is
  // decoded afresh.
  BlockRead DecodeCharacter() {
    if (ended_) return {BlockRead::Kind::end};
    const Unit unit = ReadUnit();
    if (unit.kind != BlockRead::Kind::bytes || (unit.value == kEndOfFileKey && at_line_start_)) {
      ended_ = unit.kind != BlockRead::Kind::error;
      return {unit.kind == BlockRead::Kind::error ? unit.kind : BlockRead::Kind::end};
    }
    at_line_start_ = unit.value == u'\n';
    char32_t character = unit.value;
    if (IsHighSurrogate(unit.value)) {
      const Unit low = ReadUnit();
      if (low.kind == BlockRead::Kind::bytes && IsLowSurrogate(low.value)) {
        character = 0x10000 + ((char32_t{unit.value} - 0xD800) << 10) + (char32_t{low.value} - 0xDC00);
      } else {
        character = kReplacementCharacter;
        pending_ = low;
      }
    } else if (IsLowSurrogate(unit.value)) {
      character = kReplacementCharacter;
    }
    encoded_ = EncodeUtf8(character);
    next_ = 0;
    return {BlockRead::Kind::bytes, encoded_.View().size()};
  }

  HANDLE console_;
  std::optional<Unit> pending_;
  bool at_line_start_ = true;
  bool ended_ = false;
  Utf8Character encoded_;  // the UTF-8 of the last character
  std::size_t next_ = 0;   // its next byte to deliver
};

}  // namespace

HeapPtr<ByteSource> OpenConsoleSource(HANDLE console) {
  DWORD mode = 0;
  if (::GetConsoleMode(console, &mode) == FALSE) return nullptr;
  return NewOnHeap<ConsoleSource>(console);
}

}  // namespace norvale
