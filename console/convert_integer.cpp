/*
 * Turns a text into a signed 64-bit integer; the syntax is checked in full first, so the
 * conversion itself can fail only by range.
 */
#include "console/convert_integer.h"

#include <algorithm>
#include <charconv>

namespace norvale {

Converted<std::int64_t> ConvertInteger(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  // all_of holds for an empty range, so the emptiness test is what refuses "" and a lone sign.
  const bool well_formed = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
  if (!well_formed) return {0, ConversionFailure::syntax};

  // std::from_chars takes a minus sign but no plus sign.
  const std::string_view number = text.front() == '-' ? text : digits;
  std::int64_t value = 0;
  // The minus is converted with the digits: -9223372036854775808 fits, while its digits alone
  // would be out of range.
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) return {0, ConversionFailure::range};
  return {value};
}

}  // namespace norvale
