// ScanInput over arbitrary bytes, with a read error at a chosen byte. The
// first two bytes of the data pick that byte (0xFFFF: no error); the rest is
// the stream. Whatever the bytes, the outcome must agree with what was stored,
// with what the stream was asked for, and with the reading model.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/scan_input.h"
#include "tests/oracle/scan_model.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

// Well-formed UTF-8 only: shortest forms, no surrogates, nothing above U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return false;
    long code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      if ((byte(at + i) & 0xC0) != 0x80) return false;
      code = code << 6 | (byte(at + i) & 0x3F);
    }
    static constexpr long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += length;
  }
  return true;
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
  Require(IsWellFormedUtf8(tfunction));
  Require(outcome.count == 0 ? tfunction.empty() : !tfunction.empty());
  Require(outcome.count == 2 ? outcome.failure == ScanFailure::none && !x_untouched
                             : outcome.failure != ScanFailure::none && x_untouched);

  const norvale::oracle::ScanPrediction expected = norvale::oracle::PredictScan(stream, error_at);
  Require(outcome.count == expected.count && outcome.failure == expected.failure);
  Require(tfunction == expected.tfunction && taken == expected.taken);
  if (expected.x) {
    Require(std::isnan(*expected.x)
                ? std::isnan(x)
                : std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(*expected.x));
  }
  return 0;
}
