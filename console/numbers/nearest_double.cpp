#include "console/numbers/nearest_double.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <string_view>

#include "console/text/bounded_text.h"

namespace norvale {
namespace {

// The magnitude lies in [radix^(scale - step), radix^scale), step being one
// digit: beyond these scales it overflows, or rounds to zero, for certain, and
// std::from_chars need not see exponents of any size.
struct ScaleBounds {
  std::int64_t overflow;   // scale at or above: beyond the largest double
  std::int64_t underflow;  // scale at or below: below half the smallest subnormal
};
constexpr ScaleBounds kDecimalBounds{310, -324};  // 10^309 > 1.8e308; 10^-324 < 2.47e-324
constexpr ScaleBounds kHexBounds{1028, -1075};    // 2^1024; 2^-1075

// from_chars takes a shortcut for a decimal of at most 19 digits with a small
// exponent: one multiplication by an exact power of ten, which is rounded
// twice where doubles are computed in wider registers (x87: to 64 bits, then
// to 53). Zeros appended up to 20 digits change no value and keep it on its
// exact integer path there.
constexpr bool kWiderArithmetic = FLT_EVAL_METHOD != 0;
constexpr std::size_t kPastTheShortcut = 20;

// The text from_chars reads: "0.", the kept digits and a 1 behind them (or
// the zeros past the shortcut), the exponent's letter, and the exponent, a
// 64-bit integer with its sign.
constexpr std::size_t kExponentText = 20;
constexpr std::size_t kCanonicalText =
    2 + std::max(SignificantDigits::kKept + 1, kPastTheShortcut) + 1 + kExponentText;

}  // namespace

Converted<double> NearestDouble(const SignificantDigits& digits, bool hex, std::int64_t exponent,
                                bool negative) {
  const double zero = negative ? -0.0 : 0.0;
  if (digits.IsZero()) return {zero};
  const std::int64_t scale = (hex ? 4 * digits.Place() : digits.Place()) + exponent;
  const ScaleBounds bounds = hex ? kHexBounds : kDecimalBounds;
  if (scale >= bounds.overflow) return {0, ConversionFailure::range};
  if (scale <= bounds.underflow) return {zero};

  // std::from_chars finds the nearest double of any number of digits, ties to
  // even; it takes no sign of ours and no hex prefix. A 1 behind the kept
  // digits stands for every non-zero digit that followed them.
  BoundedText<kCanonicalText> canonical("0.");
  canonical.Append(digits.Kept());
  if (digits.NonZeroBeyondKept()) canonical.Append('1');
  if constexpr (kWiderArithmetic) {
    const std::size_t written = canonical.View().size();
    if (!hex && written < 2 + kPastTheShortcut) canonical.AppendRepeated(2 + kPastTheShortcut - written, '0');
  }
  canonical.Append(hex ? 'p' : 'e');
  canonical.AppendDecimal(scale);
  double magnitude = 0;
  const auto format = hex ? std::chars_format::hex : std::chars_format::general;
  const std::string_view text = canonical.View();
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude, format);
  // from_chars reports overflow and underflow to zero alike; they lie on
  // either side of 1.
  if (ec == std::errc::result_out_of_range) {
    if (scale > 0) return {0, ConversionFailure::range};
    magnitude = 0;
  }
  return {negative ? -magnitude : magnitude};
}

}  // namespace norvale
