#include "tests/differential/token_generator.h"

#include <gmp.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "tests/oracle/gmp_uint64.h"

namespace norvale::differential {
namespace {

std::string ToText(const mpz_t number, int base) {
  std::string text(mpz_sizeinbase(number, base) + 2, '\0');
  mpz_get_str(text.data(), base, number);
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

// The exact midpoint between a non-negative double and the next one up,
// (2m + 1) x 2^(q - 1), as an odd integer and its power of two.
struct Midpoint {
  explicit Midpoint(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const std::int64_t q = biased == 0 ? -1074 : biased - 1075;
    mpz_init(odd);
    norvale::oracle::SetUint64(odd, 2 * m + 1);
    power_of_two = q - 1;
  }
  ~Midpoint() { mpz_clear(odd); }
  Midpoint(const Midpoint&) = delete;
  Midpoint& operator=(const Midpoint&) = delete;

  mpz_t odd{};
  std::int64_t power_of_two;
};

// Builds by appending: g++ 12 warns falsely (-Wrestrict) on string insert.
std::string InsertedAt(std::string_view text, std::size_t at, std::string_view piece) {
  std::string joined(text.substr(0, at));
  joined += piece;
  joined += text.substr(at);
  return joined;
}

}  // namespace

std::uint64_t DrawBelow(std::mt19937_64& random, std::uint64_t bound) {
  // The draws below 2^64 mod bound are dropped: each remainder is then left
  // with as many draws as every other.
  const std::uint64_t dropped = (0 - bound) % bound;
  std::uint64_t draw = random();
  while (draw < dropped) draw = random();
  return draw % bound;
}

// A damaged token is a token of any kind damaged, perhaps again: the draws
// that call for damage come first, the damage once the token is made.
std::string TokenGenerator::Next() {
  int damages = 0;
  std::optional<std::string> token = Shaped();
  while (!token) {
    ++damages;
    token = Shaped();
  }
  for (int i = 0; i < damages; ++i) token = Damaged(*std::move(token));
  return *std::move(token);
}

std::optional<std::string> TokenGenerator::Shaped() {
  std::string token;
  switch (Below(16)) {
    case 0:
    case 1:
    case 2:
      token = Decimal();
      break;
    case 3:
      token = LongDecimal();
      break;
    case 4:
    case 5:
      token = Hexadecimal();
      break;
    case 6:
    case 7:
    case 8:
      token = Halfway();
      break;
    case 9:
    case 10:
      token = Divided();
      break;
    case 11:
      token = SpecialWord();
      break;
    case 12:
    case 13:
      token = Underscored(OneIn(3) ? Hexadecimal() : Decimal());
      break;
    default:
      return std::nullopt;
  }
  return token;
}

std::string TokenGenerator::Digits(std::size_t count, bool hex) {
  static constexpr std::string_view kDigits = "0123456789abcdefABCDEF";
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += kDigits[Below(hex ? kDigits.size() : 10)];
  return digits;
}

std::string TokenGenerator::Sign() {
  static constexpr auto kSigns = std::to_array<std::string_view>({"", "", "+", "-"});
  return std::string(kSigns[Below(kSigns.size())]);
}

// Mostly within the range of doubles, sometimes around the 10000 cut-off or
// far beyond it, sometimes with leading zeros, a few times with thousands of
// digits.
std::string TokenGenerator::Exponent() {
  std::string digits;
  switch (Below(7)) {
    case 6:
      digits =
          OneIn(2) ? std::string(Below(5000), '0') + std::to_string(Below(400)) : Digits(1 + Below(5000));
      break;
    case 0:
      digits = std::to_string(9990 + Below(30));
      break;
    case 1:
      digits = Digits(1 + Below(12));
      break;
    case 2:
      digits = std::string(Below(4), '0') + std::to_string(Below(400));
      break;
    default:
      digits = std::to_string(Below(340));
      break;
  }
  return Sign() + digits;
}

std::string TokenGenerator::Decimal() {
  std::string mantissa = Digits(Below(22));
  if (OneIn(2)) mantissa = InsertedAt(mantissa, Below(mantissa.size() + 1), ".");
  if (mantissa.empty() || OneIn(30)) mantissa = Sign() + mantissa;
  std::string token = Sign() + mantissa;
  if (OneIn(2)) token += std::string(OneIn(2) ? "e" : "E") + Exponent();
  return token;
}

// 1 to 5000 digits, often zeros with a single digit far out, with an exponent
// that brings the value near the ends of the double range or the cut-off.
std::string TokenGenerator::LongDecimal() {
  const std::size_t count = OneIn(4) ? 1 + Below(5000) : 1 + Below(400);
  std::string digits = OneIn(3) ? Digits(count) : std::string(count, '0');
  digits[Below(count)] = static_cast<char>('1' + Below(9));
  const std::size_t point = Below(count + 1);
  std::string token = Sign() + digits.substr(0, point) + "." + digits.substr(point);
  const auto shift = static_cast<std::int64_t>(count) - static_cast<std::int64_t>(point);
  static constexpr auto kTargets = std::to_array<std::int64_t>({0, 308, -308, -324, 10000, -10000, 5});
  const std::int64_t target = kTargets[Below(kTargets.size())] + static_cast<std::int64_t>(Below(9)) - 4;
  return token + "e" + std::to_string(target + shift - static_cast<std::int64_t>(Below(count)));
}

std::string TokenGenerator::Hexadecimal() {
  std::string mantissa = Digits(OneIn(20) ? Below(5000) : Below(30), true);
  if (OneIn(2)) mantissa = InsertedAt(mantissa, Below(mantissa.size() + 1), ".");
  std::string exponent;
  switch (Below(4)) {
    case 0:
      exponent = std::to_string(static_cast<std::int64_t>(Below(2400)) - 1200);
      break;
    case 1:
      exponent = Sign() + std::to_string(99990 + Below(30));
      break;
    default:
      exponent = Exponent();
      break;
  }
  const std::string letter = OneIn(8) ? "" : (OneIn(2) ? "p" : "P");
  return Sign() + (OneIn(2) ? "0x" : "0X") + mantissa + letter + exponent;
}

// A midpoint between two doubles, exactly, or moved by one unit in a far
// digit: in decimal or hexadecimal, for normal, subnormal, the largest and
// the smallest doubles, and the powers of two.
std::string TokenGenerator::Halfway() {
  Midpoint midpoint(LowerNeighbour());
  const bool hex = OneIn(3);
  const int nudge = static_cast<int>(Below(3)) - 1;  // below, exactly, above
  const std::size_t far = Below(2) != 0 ? 1 + Below(40) : 1 + Below(3000);
  mpz_t n;
  mpz_init(n);
  std::int64_t exponent = midpoint.power_of_two;  // of 2 in hex, of 10 in decimal
  if (hex) {
    mpz_mul_2exp(n, midpoint.odd, nudge != 0 ? 4 * far : 0);
    if (nudge != 0) exponent -= 4 * static_cast<std::int64_t>(far);
  } else if (exponent >= 0) {
    mpz_mul_2exp(n, midpoint.odd, static_cast<mp_bitcnt_t>(exponent));
    exponent = 0;
  } else {
    mpz_ui_pow_ui(n, 5, static_cast<unsigned long>(-exponent));
    mpz_mul(n, n, midpoint.odd);
  }
  if (!hex && nudge != 0) {
    mpz_ui_pow_ui(midpoint.odd, 10, far);
    mpz_mul(n, n, midpoint.odd);
    exponent -= static_cast<std::int64_t>(far);
  }
  if (nudge > 0) mpz_add_ui(n, n, 1);
  if (nudge < 0) mpz_sub_ui(n, n, 1);
  std::string digits = ToText(n, hex ? 16 : 10);
  mpz_clear(n);
  // Show the point somewhere inside the digits.
  const std::size_t point = Below(digits.size() + 1);
  const auto moved = static_cast<std::int64_t>(digits.size() - point) * (hex ? 4 : 1);
  digits = InsertedAt(digits, point, ".");
  return Sign() + (hex ? "0x" : "") + digits + (hex ? "p" : "e") + std::to_string(exponent + moved);
}

// The double below a midpoint: subnormal, zero or the largest, just below a
// power of two or one, or any finite one.
double TokenGenerator::LowerNeighbour() {
  switch (Below(7)) {
    case 0:
      return std::bit_cast<double>(DrawBelow(random_, std::uint64_t{1} << 52));  // subnormal
    case 1:
      return Below(2) != 0 ? 0.0 : std::numeric_limits<double>::max();
    case 2:
      return std::nextafter(std::ldexp(1.0, static_cast<int>(Below(2098)) - 1074), 0.0);
    case 3:
      return std::ldexp(1.0, static_cast<int>(Below(2046)) - 1022);
    default:
      return std::bit_cast<double>(random_() & 0x7fef'ffff'ffff'ffff);
  }
}

// The lowercase "p" division: a short mantissa scaled by a power of two,
// often towards a subnormal tie or past the 64-bit exponent bounds.
std::string TokenGenerator::Divided() {
  static constexpr auto kBounds =
      std::to_array<std::string_view>({"9223372036854775807", "9223372036854775808", "9223372036854775806",
                                       "18446744073709551616", "0009223372036854775807"});
  std::string front = OneIn(2) ? Decimal() : std::to_string(Below(1 << 12)) + "." + Digits(1 + Below(3));
  std::string power;
  switch (Below(6)) {
    case 0:
      power = Sign() + std::string(kBounds[Below(kBounds.size())]);
      break;
    case 1:
      power = std::to_string(-1074 - static_cast<std::int64_t>(Below(20)));
      break;
    case 2:
      power = Sign() + Digits(Below(4));
      break;
    case 3:
      power = Sign() + std::string(Below(5000), '0') +
              (OneIn(2) ? std::to_string(Below(2200)) : Digits(Below(30)));
      break;
    default:
      power = Sign() + std::to_string(Below(2200));
      break;
  }
  return front + "p" + power;
}

std::string TokenGenerator::SpecialWord() {
  static constexpr auto kWords =
      std::to_array<std::string_view>({"inf", "infinity", "nan", "infinit", "na", "nanx"});
  std::string word(kWords[Below(kWords.size())]);
  for (char& c : word) {
    if (OneIn(2)) c = static_cast<char>(c - 'a' + 'A');
  }
  return Sign() + word;
}

// Underscores, mostly between digits, sometimes doubled or out of place.
std::string TokenGenerator::Underscored(std::string token) {
  const std::size_t count = 1 + Below(4);
  for (std::size_t i = 0; i < count && !token.empty(); ++i) {
    const std::size_t at = Below(token.size() + 1);
    token = InsertedAt(token, at, OneIn(8) ? "__" : "_");
  }
  return token;
}

std::string TokenGenerator::Damaged(std::string token) {
  static constexpr std::string_view kPieces = "0123456789abcdefABCDEFxXpPeE.+-_nNiI \t";
  const char piece = OneIn(50) ? static_cast<char>(Below(256)) : kPieces[Below(kPieces.size())];
  const std::size_t at = Below(token.size() + 1);
  switch (Below(3)) {
    case 0:
      token = InsertedAt(token, at, std::string_view(&piece, 1));
      break;
    case 1:
      if (at < token.size()) token.erase(at, 1);
      break;
    default:
      if (at < token.size()) token[at] = piece;
      break;
  }
  return token;
}

}  // namespace norvale::differential
