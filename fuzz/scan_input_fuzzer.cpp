// ScanInput over arbitrary bytes, with a read error at a chosen byte. The
// first two bytes of the data pick that byte (0xFFFF: no error); the rest is
// the stream. Whatever the bytes, the outcome must agree with what was stored
// and with what the stream was asked for.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/scan_input.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// Decodes well-formed UTF-8 only (shortest forms, no surrogates, nothing above
// U+10FFFF); -1 for anything else.
long NextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return text[at++];
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return -1;
  long code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return -1;
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return -1;
  at += length;
  return code;
}

bool IsWhiteSpace(long code) {
  return (code >= 0x09 && code <= 0x0D) || code == 0x20 || code == 0x85 || code == 0xA0 || code == 0x1680 ||
         (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 || code == 0x202F ||
         code == 0x205F || code == 0x3000;
}

// A stored word is well-formed UTF-8 made of non-blanks.
bool IsWord(std::string_view word) {
  for (std::size_t at = 0; at < word.size();) {
    const long code = NextCodePoint(word, at);
    if (code < 0 || IsWhiteSpace(code)) return false;
  }
  return !word.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t error_at = data[0] | std::size_t{data[1]} << 8;
  const std::string_view stream(reinterpret_cast<const char*>(data + 2), size - 2);

  std::size_t taken = 0;
  bool error_reported = false;
  bool end_reported = false;
  bool asked_again = false;  // after an error or the end
  const norvale::ByteSource source = [&]() -> norvale::ByteRead {
    asked_again = asked_again || error_reported || end_reported;
    if (taken == error_at) {
      error_reported = true;
      return {norvale::ByteRead::Kind::error, 0, 5};
    }
    if (taken == stream.size()) {
      end_reported = true;
      return {norvale::ByteRead::Kind::end};
    }
    return {norvale::ByteRead::Kind::byte, static_cast<unsigned char>(stream[taken++])};
  };

  constexpr std::uint64_t kUntouched = 0x7FF8'0000'DEAD'BEEF;  // a NaN no conversion gives
  std::string tfunction;
  double x = std::bit_cast<double>(kUntouched);
  const norvale::ScanOutcome outcome = norvale::ScanInput(tfunction, x, source);
  const bool x_untouched = std::bit_cast<std::uint64_t>(x) == kUntouched;
  using norvale::ScanFailure;

  Require(taken <= stream.size());
  Require(!asked_again);
  Require((outcome.failure == ScanFailure::read) == error_reported);
  Require(outcome.failure != ScanFailure::end_of_input || end_reported);
  switch (outcome.count) {
    case 0:
      Require(tfunction.empty() && x_untouched && outcome.failure != ScanFailure::none);
      Require(outcome.failure == ScanFailure::end_of_input || outcome.failure == ScanFailure::read);
      break;
    case 1:
      Require(IsWord(tfunction) && x_untouched && outcome.failure != ScanFailure::none);
      break;
    case 2:
      Require(IsWord(tfunction) && !x_untouched && outcome.failure == ScanFailure::none);
      break;
    default:
      Require(false);
  }
  return 0;
}
