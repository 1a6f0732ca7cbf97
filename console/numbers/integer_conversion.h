#pragma once

#include <cstdint>
#include <string_view>

#include "console/numbers/conversion.h"

namespace norvale {

// An optional sign and decimal digits, nothing else, within the signed 64-bit
// range, from a text that arrives in pieces, in bounded memory: leading zeros
// may be as many as they like.
class IntegerConversion {
 public:
  void Take(std::string_view piece);
  [[nodiscard]] Converted<std::int64_t> Finish() const;

 private:
  void TakeCharacter(char c);

  static constexpr std::uint64_t kMagnitudeLimit = std::uint64_t{1} << 63;

  bool started_ = false;
  bool negative_ = false;
  bool digit_ = false;
  bool malformed_ = false;
  bool too_large_ = false;       // the magnitude passed 2^63
  std::uint64_t magnitude_ = 0;  // up to 2^63
};

}  // namespace norvale
