#include "console/numbers/render_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace norvale {
namespace {

// A double has at most 17 significant digits.
using Digits = BoundedText<17>;

// The shortest digit string d1 d2 ... dn and its exponent X: d1.d2...dn x 10^X.
struct ShortestDigits {
  Digits digits;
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
    if (c != '.') shortest.digits.Append(c);
  }
  std::string_view exponent = text.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), shortest.exponent);
  return shortest;
}

void AppendExponentForm(const ShortestDigits& s, NumberText& text) {
  const std::string_view digits = s.digits.View();
  text.Append(digits.front());
  if (digits.size() > 1) {
    text.Append('.');
    text.Append(digits.substr(1));
  }
  text.Append(s.exponent < 0 ? "e-" : "e+");
  const int magnitude = std::abs(s.exponent);
  if (magnitude < 10) text.Append('0');
  text.AppendDecimal(magnitude);
}

void AppendPlainForm(const ShortestDigits& s, NumberText& text) {
  const std::string_view digits = s.digits.View();
  if (s.exponent < 0) {
    text.Append("0.");
    text.AppendRepeated(static_cast<std::size_t>(-s.exponent - 1), '0');
    text.Append(digits);
    return;
  }
  const std::size_t integer_digits = static_cast<std::size_t>(s.exponent) + 1;
  if (digits.size() <= integer_digits) {
    text.Append(digits);
    text.AppendRepeated(integer_digits - digits.size(), '0');
    return;
  }
  text.Append(digits.substr(0, integer_digits));
  text.Append('.');
  text.Append(digits.substr(integer_digits));
}

}  // namespace

NumberText RenderNumber(double value) {
  NumberText text;
  if (std::isnan(value)) {
    text.Append("NaN");
  } else if (std::isinf(value)) {
    text.Append(value < 0 ? "-Inf" : "+Inf");
  } else if (value == 0) {
    text.Append(std::signbit(value) ? "-0" : "0");
  } else {
    if (value < 0) text.Append('-');
    const ShortestDigits shortest = FindShortestDigits(std::fabs(value));
    const bool exponent_form = shortest.exponent < -4 || shortest.exponent >= 6;
    if (exponent_form) {
      AppendExponentForm(shortest, text);
    } else {
      AppendPlainForm(shortest, text);
    }
  }
  return text;
}

}  // namespace norvale
