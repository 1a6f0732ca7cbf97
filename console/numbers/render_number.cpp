#include "console/numbers/render_number.h"

#include <dragonbox/dragonbox.h>

#include <cmath>
#include <cstdint>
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

// Dragonbox gives the shortest significand that reads back, nearest to the
// value, ties to the even digit, without trailing zeros, as s x 10^e; only
// its layout is ours.
ShortestDigits FindShortestDigits(double magnitude) {
  const auto decimal = jkj::dragonbox::to_decimal(magnitude);
  ShortestDigits shortest;
  shortest.digits.AppendDecimal(static_cast<std::int64_t>(decimal.significand));
  shortest.exponent = decimal.exponent + static_cast<int>(shortest.digits.View().size()) - 1;
  return shortest;
}

// The digits with a point behind the first `before` of them, where any
// follow. Views made from pointers, not substr, which checks its place and
// would bring the exception runtime.
void AppendWithPoint(std::string_view digits, std::size_t before, NumberText& text) {
  text.Append({digits.data(), before});
  if (digits.size() == before) return;
  text.Append('.');
  text.Append({digits.data() + before, digits.size() - before});
}

void AppendExponentForm(const ShortestDigits& s, NumberText& text) {
  AppendWithPoint(s.digits.View(), 1, text);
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
  AppendWithPoint(digits, integer_digits, text);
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
