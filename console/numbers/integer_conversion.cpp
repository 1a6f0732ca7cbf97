/*
 * Builds the magnitude of a signed integer digit by digit and keeps the sign apart until Finish.
 * Take skips digits that can no longer matter and stops at the first malformed character.
 */
#include "console/numbers/integer_conversion.h"

#include "console/text/runs/byte_ranges.h"

namespace norvale {

void IntegerConversion::Take(std::string_view piece) {
  while (!piece.empty() && !malformed_) {
    // Digits that cannot change the outcome any more, a run at a time.
    const std::size_t idle = too_large_                  ? CountDecimalDigits(piece)
                             : digit_ && magnitude_ == 0 ? CountZeros(piece)
                                                         : 0;
    if (idle > 0) {
      piece.remove_prefix(idle);
      continue;
    }
    TakeCharacter(piece.front());
    piece.remove_prefix(1);
  }
}

void IntegerConversion::TakeCharacter(char c) {
  const bool first = !started_;
  started_ = true;
  if (first && (c == '+' || c == '-')) {
    negative_ = c == '-';
  } else if (c >= '0' && c <= '9') {
    digit_ = true;
    const auto value = static_cast<std::uint64_t>(c - '0');
    // Tests 10 * magnitude_ + value against 2^63 without overflowing: at 922337203685477580 an 8
    // still fits and gives exactly 2^63, a 9 does not.
    if (magnitude_ > (kMagnitudeLimit - value) / 10) {
      too_large_ = true;
    } else {
      magnitude_ = 10 * magnitude_ + value;
    }
  } else {
    malformed_ = true;
  }
}

Converted<std::int64_t> IntegerConversion::Finish() const {
  // Syntax is judged before range, so a number too large with a letter behind it is a syntax
  // failure. A lone sign or an empty text has no digit and fails here too.
  if (malformed_ || !digit_) return {0, ConversionFailure::syntax};
  if (too_large_ || magnitude_ > kMagnitudeLimit - (negative_ ? 0 : 1)) return {0, ConversionFailure::range};
  // -2^63 has no positive counterpart: negate in unsigned arithmetic.
  return {static_cast<std::int64_t>(negative_ ? 0 - magnitude_ : magnitude_)};
}

}  // namespace norvale
