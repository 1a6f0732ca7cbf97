#include "tests/oracle/conversion_oracle.h"

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "tests/oracle/mpfr_binary64.h"

namespace norvale::oracle {
namespace {

constexpr Converted<double> kSyntax{0, ConversionFailure::syntax};
constexpr Converted<double> kRange{0, ConversionFailure::range};

// An empty text passes, so callers that need a digit test for that themselves. The cast is needed
// because the cctype functions are undefined for most negative values.
bool AllOf(std::string_view text, int (*predicate)(int)) {
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return predicate(static_cast<unsigned char>(c)); });
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Empty pieces are kept, so n separators give n + 1 pieces: "1__0" splits into "1", "" and "0",
// and the empty one is what rejects a doubled underscore.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// The underscore rule seen from the pieces between underscores: each joint
// must have a digit on both sides, the prefix 0x counting as one in hex.
bool UnderscoresAllowed(std::string_view unsigned_text, bool hex) {
  const std::vector<std::string_view> pieces = SplitAt(unsigned_text, '_');
  const auto digit = [&](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (hex ? std::isxdigit(byte) : std::isdigit(byte)) != 0;
  };
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const std::string_view before = pieces[i];
    const std::string_view after = pieces[i + 1];
    if (before.empty() || after.empty() || !digit(after.front())) return false;
    // In "0X_1p0" the first piece is "0X", whose X is no hex digit, so the prefix is let through
    // here.
    const bool prefix_only = hex && i == 0 && before.size() == 2;
    if (!prefix_only && !digit(before.back())) return false;
  }
  return true;
}

std::string WithoutUnderscores(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != '_'; });
  return kept;
}

// Digits with at most one point and at least one digit.
bool IsMantissa(std::string_view text, int (*is_digit)(int)) {
  const std::vector<std::string_view> parts = SplitAt(text, '.');
  // There are parts.size() - 1 points, so a text of just that length has no digit: this turns away
  // "" and ".".
  if (parts.size() > 2 || text.size() == parts.size() - 1) return false;
  return std::all_of(parts.begin(), parts.end(),
                     [&](std::string_view part) { return AllOf(part, is_digit); });
}

// An optional sign and one or more decimal digits; the magnitude is taken
// digit by digit only while it is below 10000.
std::optional<std::int64_t> ClampedExponent(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !AllOf(text, isdigit)) return std::nullopt;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    // 123456 stops at 12345, so the magnitude stays below 100000 and cannot overflow however long
    // the text is.
    if (magnitude < 10000) magnitude = magnitude * 10 + (c - '0');
  }
  return negative ? -magnitude : magnitude;
}

Converted<double> RoundText(const std::string& text, int base) {
  Binary64Scope binary64;
  mpfr_t value;
  mpfr_init2(value, 53);
  char* end = nullptr;
  const int direction = mpfr_strtofr(value, text.c_str(), &end, base, MPFR_RNDN);
  const bool whole = *end == '\0';
  const double result = ToDouble(value, direction);
  mpfr_clear(value);
  if (!whole) return kSyntax;
  // Overflow is a range failure, but a result too small for a double comes back as a signed zero.
  if (std::isinf(result)) return kRange;
  return {result};
}

Converted<double> ConvertNumberByOracle(std::string_view text) {
  const std::string lower = Lowercase(text);
  for (const std::string_view word : {"inf", "infinity", "+inf", "+infinity"}) {
    if (lower == word) return {std::numeric_limits<double>::infinity()};
  }
  if (lower == "-inf" || lower == "-infinity") return {-std::numeric_limits<double>::infinity()};
  if (lower == "nan") return {std::numeric_limits<double>::quiet_NaN()};

  std::string_view unsigned_text = text;
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) unsigned_text.remove_prefix(1);
  const bool hex = lower.find("0x") == (unsigned_text.size() < text.size() ? 1 : 0);
  if (!UnderscoresAllowed(unsigned_text, hex)) return kSyntax;
  std::string body = WithoutUnderscores(unsigned_text.substr(hex ? 2 : 0));

  const std::size_t letter = body.find_first_of(hex ? "pP" : "eE");
  // A hex number needs its p exponent: in "0x1e3" the e is a digit, so no exponent is found.
  if (hex && letter == std::string::npos) return kSyntax;
  const std::string mantissa = body.substr(0, letter);
  if (!IsMantissa(mantissa, hex ? isxdigit : isdigit)) return kSyntax;
  std::int64_t exponent = 0;
  if (letter != std::string::npos) {
    const std::optional<std::int64_t> clamped = ClampedExponent(std::string_view(body).substr(letter + 1));
    if (!clamped) return kSyntax;
    exponent = *clamped;
  }
  const std::string sign = negative ? "-" : "";
  // "1_2.5e0_1" arrives here as "12.5e1" and gives 125. The sign goes into the text so that
  // "-1e-400" becomes -0.
  return RoundText(sign + mantissa + (hex ? "p" : "e") + std::to_string(exponent), hex ? 16 : 10);
}

Converted<std::int64_t> ConvertIntegerByOracle(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty() || !AllOf(text, isdigit)) return {0, ConversionFailure::syntax};
  // Without leading zeros a longer text is a larger number, and texts of equal length compare as
  // their numbers do. All zeros leave an empty text, which yields 0.
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
  const std::string_view limit = negative ? "9223372036854775808" : "9223372036854775807";
  if (text.size() > limit.size() || (text.size() == limit.size() && text > limit)) {
    return {0, ConversionFailure::range};
  }
  // Within range: accumulate towards the sign so that -2^63 fits.
  std::int64_t value = 0;
  for (const char c : text) value = value * 10 + (negative ? -(c - '0') : c - '0');
  return {value};
}

// A finite non-zero double lies from 2^-1074 up to below 2^1024, so scaled
// by 2^2200 it is beyond every double, and by 2^-2200 it is below 2^-1176,
// under half of 2^-1074: the clamped power gives the same infinity or zero,
// and it fits the long that MPFR takes, of 32 bits on i386.
long ClampedPower(std::int64_t n) {
  constexpr std::int64_t kBeyondEveryDouble = 2200;
  return static_cast<long>(std::clamp(n, -kBeyondEveryDouble, kBeyondEveryDouble));
}

double ScaleByOracle(double f, std::int64_t n) {
  Binary64Scope binary64;
  mpfr_t value;
  mpfr_init2(value, 53);
  mpfr_set_d(value, f, MPFR_RNDN);
  // The front was already rounded to a double, so "2.5000000000000001p-1074" scales 2.5, and the
  // tie goes to the even 2 x 2^-1074.
  const int direction = mpfr_mul_2si(value, value, ClampedPower(n), MPFR_RNDN);
  const double result = ToDouble(value, direction);
  mpfr_clear(value);
  return result;
}

}  // namespace

Converted<double> ConvertTokenByOracle(std::string_view token) {
  const std::size_t p = token.find('p');
  // With an x present the p is a hex exponent and belongs to the number. A capital P does not
  // divide: "1.5P3" goes on whole and fails as syntax.
  const bool divided = p != std::string_view::npos && token.find_first_of("xX") == std::string_view::npos;
  if (!divided) return ConvertNumberByOracle(token);
  const Converted<double> front = ConvertNumberByOracle(token.substr(0, p));
  if (front.failure != ConversionFailure::none) return front;
  const Converted<std::int64_t> power = ConvertIntegerByOracle(token.substr(p + 1));
  if (power.failure != ConversionFailure::none) return {0, power.failure};
  // Overflow from the scaling is no failure: "1p9223372036854775807" gives infinity.
  return {ScaleByOracle(front.value, power.value)};
}

}  // namespace norvale::oracle
