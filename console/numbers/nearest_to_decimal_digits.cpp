#include "console/numbers/nearest_to_decimal_digits.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "console/text/bounded_text.h"

namespace norvale {
namespace {

// fast_float takes Clinger's shortcut for a decimal of at most 19 digits
// with a small exponent: one multiplication by an exact power of ten, which is
// rounded twice where doubles are computed in wider registers (x87: to 64
// bits, then to 53). Zeros appended up to 20 digits change no value and send
// it down the exact path there.
constexpr bool kWiderArithmetic = FLT_EVAL_METHOD != 0;
constexpr std::size_t kPastTheShortcut = 20;

// The text fast_float reads: "0.", the kept digits and a 1 behind them (or
// the zeros past the shortcut), "e", and the scale, a 64-bit integer with its
// sign.
constexpr std::size_t kExponentText = 20;
constexpr std::size_t kCanonicalText =
    2 + std::max(SignificantDigits::kKept + 1, kPastTheShortcut) + 1 + kExponentText;

// Whether fast_float took the whole text as a number. Releases after 3.9
// report a value rounded to zero or infinity as out of range, and store it
// all the same. Anything short of the whole text is a text built wrong here,
// whose front would give a wrong value without a word.
bool ReadWhole(const fast_float::from_chars_result& read, std::string_view text) {
  const bool number = read.ec == std::errc() || read.ec == std::errc::result_out_of_range;
  return number && read.ptr == text.data() + text.size();
}

}  // namespace

// fast_float finds the nearest double of any number of digits, ties to even.
// A 1 behind the kept digits stands for every non-zero digit that followed
// them.
double NearestToDecimalDigits(const SignificantDigits& digits, std::int64_t scale) {
  BoundedText<kCanonicalText> canonical("0.");
  canonical.Append(digits.Kept());
  if (digits.NonZeroBeyondKept()) canonical.Append('1');
  if constexpr (kWiderArithmetic) {
    const std::size_t written = canonical.View().size();
    if (written < 2 + kPastTheShortcut) canonical.AppendRepeated(2 + kPastTheShortcut - written, '0');
  }
  canonical.Append('e');
  canonical.AppendDecimal(scale);
  const std::string_view text = canonical.View();
  double magnitude = 0;
  const fast_float::from_chars_result read =
      fast_float::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (!ReadWhole(read, text)) std::abort();
  return magnitude;
}

}  // namespace norvale
