#include "console/numbers/render_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace norvale {
namespace {

// The shortest digit string d1 d2 ... dn and its exponent X: d1.d2...dn x 10^X.
struct ShortestDigits {
  std::string digits;
  int exponent = 0;
};

// std::to_chars without a precision gives the shortest string that reads back,
// nearest to the value, ties to the even digit; only its layout is ours.
ShortestDigits FindShortestDigits(double magnitude) {
  std::array<char, 32> buffer{};
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e = text.find('e');
  ShortestDigits shortest;
  for (const char c : text.substr(0, e)) {
    if (c != '.') shortest.digits += c;
  }
  std::string_view exponent = text.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), shortest.exponent);
  return shortest;
}

std::string ExponentForm(const ShortestDigits& s) {
  std::string text(1, s.digits.front());
  if (s.digits.size() > 1) {
    text += '.';
    text += s.digits.substr(1);
  }
  text += s.exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(s.exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

std::string PlainForm(const ShortestDigits& s) {
  if (s.exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
  }
  const std::size_t integer_digits = static_cast<std::size_t>(s.exponent) + 1;
  if (s.digits.size() <= integer_digits) {
    return s.digits + std::string(integer_digits - s.digits.size(), '0');
  }
  return s.digits.substr(0, integer_digits) + '.' + s.digits.substr(integer_digits);
}

}  // namespace

std::string RenderNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "+Inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const ShortestDigits shortest = FindShortestDigits(std::fabs(value));
  const bool exponent_form = shortest.exponent < -4 || shortest.exponent >= 6;
  const std::string text = exponent_form ? ExponentForm(shortest) : PlainForm(shortest);
  return value < 0 ? "-" + text : text;
}

}  // namespace norvale
