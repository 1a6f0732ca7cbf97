#include "tests/oracle/shortest_rule.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <variant>

#include "tests/oracle/gmp_uint64.h"

namespace norvale::oracle {
namespace {

// What a text says: sign, digits d1...dn as an integer, n, and X.
struct Decimal {
  bool negative;
  std::uint64_t digits;
  int count;
  int exponent;
};

using Parsed = std::variant<Decimal, std::string>;

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Parsed FromDigits(bool negative, std::string_view digits, int exponent) {
  if (digits.empty() || digits.size() > 17 || !AllDigits(digits)) return "digits: 1 to 17 expected";
  if (digits.front() == '0' || digits.back() == '0') return "digit string begins or ends with 0";
  std::uint64_t value = 0;
  for (const char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  return Decimal{negative, value, static_cast<int>(digits.size()), exponent};
}

// d1[.d2...dn]e±XX, for X below -4 or from 6 up; two exponent digits, three
// from 100 up.
Parsed ParseExponentForm(bool negative, std::string_view mantissa, std::string_view exponent) {
  if (exponent.size() < 3 || exponent.size() > 4 || (exponent[0] != '+' && exponent[0] != '-')) {
    return "exponent: sign and two or three digits expected";
  }
  const std::string_view magnitude = exponent.substr(1);
  if (!AllDigits(magnitude) || (magnitude.size() == 3 && magnitude[0] == '0')) return "exponent digits";
  const int x = std::stoi(std::string(magnitude)) * (exponent[0] == '-' ? -1 : 1);
  if (exponent[0] == '-' && x == 0) return "exponent -00";
  if (x >= -4 && x < 6) return "exponent form for an exponent from -4 to 5";
  if (mantissa.size() == 2 || (mantissa.size() > 1 && mantissa[1] != '.')) return "mantissa: d1 then point";
  std::string digits(mantissa.substr(0, 1));
  if (mantissa.size() > 2) digits += mantissa.substr(2);
  return FromDigits(negative, digits, x);
}

// 0.000ddd for X from -4 to -1; ddd or ddd.ddd for X from 0 to 5.
Parsed ParsePlainForm(bool negative, std::string_view text) {
  if (text.starts_with("0.")) {
    const std::string_view fraction = text.substr(2);
    const std::size_t zeros = std::min(fraction.find_first_not_of('0'), fraction.size());
    const int x = -static_cast<int>(zeros) - 1;
    if (x < -4) return "plain form for an exponent below -4";
    return FromDigits(negative, fraction.substr(zeros), x);
  }
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::string_view whole = text.substr(0, point);
  const int x = static_cast<int>(whole.size()) - 1;
  if (whole.empty() || x > 5) return "plain form for an exponent above 5";
  if (point == text.size()) {
    const std::size_t last = whole.find_last_not_of('0');
    return FromDigits(negative, whole.substr(0, last == std::string_view::npos ? 0 : last + 1), x);
  }
  const std::string_view fraction = text.substr(point + 1);
  if (fraction.empty()) return "point without digits behind it";
  std::string digits(whole);
  digits += fraction;
  return FromDigits(negative, digits, x);
}

Parsed ParseLayout(std::string_view text) {
  const bool negative = text.starts_with("-");
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find('e');
  if (e == std::string_view::npos) return ParsePlainForm(negative, text);
  return ParseExponentForm(negative, text.substr(0, e), text.substr(e + 1));
}

std::optional<std::string> SpecialText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  return std::nullopt;
}

}  // namespace

ShortestRule::ShortestRule() {
  for (int i = 0; i <= kMaxPowerOfFive; ++i) {
    mpz_init(powers_of_five_[i]);
    mpz_ui_pow_ui(powers_of_five_[i], 5, static_cast<unsigned long>(i));
  }
  mpz_init(factor_);
  mpz_init(left_);
  mpz_init(right_);
}

ShortestRule::~ShortestRule() {
  for (mpz_t& power : powers_of_five_) mpz_clear(power);
  mpz_clear(factor_);
  mpz_clear(left_);
  mpz_clear(right_);
}

// The sign of c x 10^k - b x 2^e: 10^k is 5^k x 2^k, so with the powers of
// five moved to the side where they are whole, both sides are integers up to
// one shift.
int ShortestRule::Compare(std::uint64_t c, std::int64_t k, Binary binary) {
  SetUint64(factor_, c);
  mpz_mul(left_, powers_of_five_[static_cast<std::size_t>(std::max<std::int64_t>(k, 0))], factor_);
  SetUint64(factor_, binary.b);
  mpz_mul(right_, powers_of_five_[static_cast<std::size_t>(std::max<std::int64_t>(-k, 0))], factor_);
  const std::int64_t shift = k - binary.e;
  if (shift > 0) mpz_mul_2exp(left_, left_, static_cast<mp_bitcnt_t>(shift));
  if (shift < 0) mpz_mul_2exp(right_, right_, static_cast<mp_bitcnt_t>(-shift));
  return mpz_cmp(left_, right_);
}

bool ShortestRule::Inside(std::uint64_t c, std::int64_t k, const Interval& interval) {
  const int low = Compare(c, k, interval.low);
  const int high = Compare(c, k, interval.high);
  if (interval.ends_included) return low >= 0 && high <= 0;
  return low > 0 && high < 0;
}

std::string ShortestRule::CheckDigits(double magnitude, std::uint64_t digits, int count, int exponent) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t m =
      (bits & ((std::uint64_t{1} << 52) - 1)) | (biased != 0 ? std::uint64_t{1} << 52 : 0);
  const std::int64_t q = biased != 0 ? biased - 1075 : -1074;
  const Binary value{m, q};
  // The reading interval runs between the midpoints to the neighbours; below
  // a power of two the lower neighbour is twice as close.
  const bool narrow_below = m == std::uint64_t{1} << 52 && biased > 1;
  const Interval interval{narrow_below ? Binary{4 * m - 1, q - 2} : Binary{2 * m - 1, q - 1},
                          Binary{2 * m + 1, q - 1}, m % 2 == 0};

  const std::int64_t k = exponent - count + 1;  // the power of ten of the last digit
  if (k < -kMaxPowerOfFive + 1 || k > kMaxPowerOfFive - 1) return "exponent out of range";
  if (!Inside(digits, k, interval)) return "does not read back to the same double";
  std::string error = CheckNearer(digits, k, value, interval);
  if (error.empty() && count > 1) error = CheckShorter(digits, k, value, interval);
  return error;
}

// Of the two strings of this length around the value, the digits are the
// nearer one, ties to the even last digit.
std::string ShortestRule::CheckNearer(std::uint64_t digits, std::int64_t k, Binary value,
                                      const Interval& interval) {
  const int side = -Compare(digits, k, value);  // where the value lies from the digits
  if (side == 0) return "";
  const std::uint64_t other = side > 0 ? digits + 1 : digits - 1;
  if (Compare(other, k, value) * side < 0) return "not one of the two strings next to the value";
  if (!Inside(other, k, interval)) return "";
  const int midpoint = Compare(digits + other, k, Binary{value.b, value.e + 1}) * side;
  if (midpoint < 0 || (midpoint == 0 && digits % 2 != 0)) return "the other string of its length is nearer";
  return "";
}

// No string with one digit fewer reads back to the value.
std::string ShortestRule::CheckShorter(std::uint64_t digits, std::int64_t k, Binary value,
                                       const Interval& interval) {
  const std::uint64_t below = digits / 10;
  if (Compare(below, k + 1, value) > 0 || Compare(below + 1, k + 1, value) < 0) {
    return "shorter neighbours do not enclose the value";
  }
  if (Inside(below, k + 1, interval) || Inside(below + 1, k + 1, interval)) {
    return "a string with fewer digits reads back too";
  }
  return "";
}

std::string ShortestRule::Check(double value, std::string_view text) {
  if (const std::optional<std::string> special = SpecialText(value)) {
    return text == *special ? "" : "expected " + *special;
  }
  const Parsed parsed = ParseLayout(text);
  if (const std::string* error = std::get_if<std::string>(&parsed)) return "layout: " + *error;
  const auto& decimal = std::get<Decimal>(parsed);
  if (decimal.negative != std::signbit(value)) return "sign";
  return CheckDigits(std::fabs(value), decimal.digits, decimal.count, decimal.exponent);
}

}  // namespace norvale::oracle
