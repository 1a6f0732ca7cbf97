#include "console/numbers/nearest_to_binary_digits.h"

// MPFR declares its calls that take a uintmax_t only when told to.
#define MPFR_USE_INTMAX_T
#include <mpfr.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace norvale {
namespace {

// Sixteen hexadecimal digits fill 64 bits. The first kept digit is not zero,
// so they hold at least 61 significant bits, more than the 53 of a double
// and its rounding bit: whether anything non-zero follows them can stand in
// their lowest bit.
constexpr std::size_t kDigitsInWord = 16;

unsigned HexDigitValue(char c) {
  if (c <= '9') return static_cast<unsigned>(c - '0');
  return static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

struct Word64 {
  std::uint64_t bits = 0;
  bool sticky = false;  // something non-zero follows the word's digits
};

Word64 FirstSixtyFourBits(const SignificantDigits& digits) {
  const std::string_view kept = digits.Kept();
  Word64 word;
  for (std::size_t i = 0; i < kDigitsInWord; ++i) {
    word.bits = (word.bits << 4) | (i < kept.size() ? HexDigitValue(kept[i]) : 0);
  }
  word.sticky = digits.NonZeroBeyondKept();
  for (std::size_t i = kDigitsInWord; i < kept.size() && !word.sticky; ++i) word.sticky = kept[i] != '0';
  return word;
}

}  // namespace

// The value is bits x 2^(scale - 64), which a 64-bit MPFR number holds
// exactly; mpfr_get_d rounds it once to the nearest double, ties to even,
// subnormals included.
double NearestToBinaryDigits(const SignificantDigits& digits, std::int64_t scale) {
  const Word64 word = FirstSixtyFourBits(digits);
  constexpr mpfr_prec_t kPrecision = 64;
  std::array<mp_limb_t, (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS> limbs{};
  mpfr_t exact;
  mpfr_custom_init(limbs.data(), kPrecision);
  mpfr_custom_init_set(exact, MPFR_ZERO_KIND, 0, kPrecision, limbs.data());
  mpfr_set_uj_2exp(exact, word.bits | (word.sticky ? 1 : 0), static_cast<mpfr_exp_t>(scale - 64), MPFR_RNDN);
  return mpfr_get_d(exact, MPFR_RNDN);
}

}  // namespace norvale
