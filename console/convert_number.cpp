#include "console/convert_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace norvale {
namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool HasHexPrefix(std::string_view text) {
  return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Removes a leading sign and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

// An underscore stands only between two digits; the hex prefix counts as a digit.
bool UnderscoresBetweenDigits(std::string_view text) {
  TakeSign(text);
  const bool hex = HasHexPrefix(text);
  const auto is_digit = [&](std::size_t i) {
    return (hex && i < 2) || (hex ? IsHexDigit(text[i]) : IsDecimalDigit(text[i]));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '_') continue;
    if (i == 0 || i + 1 == text.size() || !is_digit(i - 1) || !is_digit(i + 1)) return false;
  }
  return true;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

std::optional<double> SpecialWord(std::string_view text) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Word {
    std::string_view text;
    double value;
  };
  // No sign before nan: +nan and -nan are malformed numbers.
  constexpr Word kWords[] = {
      {"inf", inf},
      {"infinity", inf},
      {"+inf", inf},
      {"+infinity", inf},
      {"-inf", -inf},
      {"-infinity", -inf},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
  };
  for (const Word& word : kWords) {
    if (EqualsIgnoringAsciiCase(text, word.text)) return word.value;
  }
  return std::nullopt;
}

// A number text that passed the syntax, underscores gone.
struct NumberText {
  bool negative = false;
  bool hex = false;
  std::string mantissa;       // digits with at most one point, at least one digit
  std::int64_t exponent = 0;  // powers of ten, or of two in hex
};

// Digits count only while the running value is below 10000, so 1e123456 is
// read as 1e12345; that is far beyond the range of doubles either way.
std::optional<std::int64_t> TakeExponent(std::string_view& text) {
  const bool negative = TakeSign(text);
  std::int64_t value = 0;
  std::size_t digits = 0;
  for (; digits < text.size() && IsDecimalDigit(text[digits]); ++digits) {
    if (value < 10000) value = 10 * value + (text[digits] - '0');
  }
  if (digits == 0) return std::nullopt;
  text.remove_prefix(digits);
  return negative ? -value : value;
}

std::optional<NumberText> ParseNumberText(std::string_view text) {
  NumberText number;
  number.negative = TakeSign(text);
  number.hex = HasHexPrefix(text);
  if (number.hex) text.remove_prefix(2);

  bool point = false;
  bool digit = false;
  for (; !text.empty(); text.remove_prefix(1)) {
    const char c = text.front();
    if (c == '.' && !point) {
      point = true;
    } else if (number.hex ? IsHexDigit(c) : IsDecimalDigit(c)) {
      digit = true;
    } else {
      break;
    }
    number.mantissa += c;
  }
  if (!digit) return std::nullopt;

  const bool has_exponent = !text.empty() && (number.hex ? text.front() == 'p' || text.front() == 'P'
                                                         : text.front() == 'e' || text.front() == 'E');
  if (has_exponent) {
    text.remove_prefix(1);
    const std::optional<std::int64_t> exponent = TakeExponent(text);
    if (!exponent) return std::nullopt;
    number.exponent = *exponent;
  } else if (number.hex) {
    return std::nullopt;  // the p exponent is required in hex
  }
  if (!text.empty()) return std::nullopt;
  return number;
}

// std::from_chars reports underflow to zero and overflow alike and does not say
// which. They lie on either side of 1, so a number whose leading digit stands
// at or above the units place after scaling has overflowed.
bool IsAtLeastOne(const NumberText& number) {
  const std::size_t leading = number.mantissa.find_first_not_of("0.");
  if (leading == std::string::npos) return false;
  const std::size_t point = std::min(number.mantissa.find('.'), number.mantissa.size());
  const std::int64_t place = leading < point ? static_cast<std::int64_t>(point - leading - 1)
                                             : -static_cast<std::int64_t>(leading - point);
  const std::int64_t bits_per_place = number.hex ? 4 : 1;
  return place * bits_per_place + number.exponent >= 0;
}

// std::from_chars finds the nearest double of any number of digits, ties to
// even; it takes no sign of ours and no hex prefix.
Converted<double> NearestDouble(const NumberText& number) {
  std::string canonical = number.mantissa.front() == '.' ? "0" + number.mantissa : number.mantissa;
  canonical += number.hex ? 'p' : 'e';
  canonical += std::to_string(number.exponent);
  double magnitude = 0;
  const auto format = number.hex ? std::chars_format::hex : std::chars_format::general;
  const auto [end, ec] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude, format);
  if (ec == std::errc::result_out_of_range) {
    if (IsAtLeastOne(number)) return {0, ConversionFailure::range};
    magnitude = 0;
  }
  return {number.negative ? -magnitude : magnitude};
}

}  // namespace

Converted<double> ConvertNumber(std::string_view text) {
  if (!UnderscoresBetweenDigits(text)) return {0, ConversionFailure::syntax};
  std::string plain;
  std::copy_if(text.begin(), text.end(), std::back_inserter(plain), [](char c) { return c != '_'; });
  if (const std::optional<double> special = SpecialWord(plain)) return {*special};
  const std::optional<NumberText> number = ParseNumberText(plain);
  if (!number) return {0, ConversionFailure::syntax};
  return NearestDouble(*number);
}

}  // namespace norvale
