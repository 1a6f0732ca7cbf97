#include "tests/support/conversions/convert_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

#include "console/numbers/scale_by_power_of_two.h"

namespace norvale {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();  // 2^-1074
constexpr double kMax = std::numeric_limits<double>::max();
constexpr auto kSyntax = ConversionFailure::syntax;
constexpr auto kRange = ConversionFailure::range;

// Exact decimal digits, computed with Python's integers: 2^-1075 is
// 5^1075 x 10^-1075, half the smallest subnormal.
constexpr std::string_view kFiveToThe1075 =
    "247032822920623272088284396434110686182529901307162382212792841250337753635104375932649918180817"
    "996189898282347722858865463328355177969898199387398005390939063150356595155702263922908583924491"
    "051844359318028499365361525003193704576782492193656236698636584807570015857692699037063119282795"
    "585513329278343384093519780155312465972635795746227664652728272200563740064854999770965994704540"
    "208281662262378573934507363390079677619305775067401763246736009689513405355374585166611342237666"
    "786041621596804619144672918403005300575308490487653917113865916462395249126236538818796362393732"
    "804238910186723484976682350898633885879256283027559956575244555072551893136908362547791869486679"
    "94968324049705821028513185451396213837722826145437693412532098591327667236328125";
// 2^1024 - 2^970, the midpoint between the largest double and 2^1024.
constexpr std::string_view kOverflowMidpoint =
    "179769313486231580793728971405303415079934132710037826936173778980444968292764750946649017977587"
    "207096330286416692887910946555547851940402630657488671505820681908902000708383676273854845817711"
    "531764475730270069855571366959622842914819860834936475292719074168444365510704342711559699508093"
    "042880177904174497792";

// Compares bits, so that -0 differs from 0; any NaN matches NaN.
bool SameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct TokenCase {
  std::string token;
  std::variant<double, ConversionFailure> expected;
};

void PrintTo(const TokenCase& c, std::ostream* os) { *os << '"' << c.token.substr(0, 60) << '"'; }

class ConvertNumberToken : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ConvertNumberToken, GivesTheNearestDoubleOrAFailure) {
  const Converted<double> result = norvale::ConvertNumberToken(GetParam().token);
  if (const auto* failure = std::get_if<ConversionFailure>(&GetParam().expected)) {
    EXPECT_EQ(result.failure, *failure);
  } else {
    ASSERT_EQ(result.failure, ConversionFailure::none);
    const double expected = std::get<double>(GetParam().expected);
    EXPECT_TRUE(SameDouble(result.value, expected)) << result.value << " expected " << expected;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Decimal, ConvertNumberToken,
    ::testing::Values(TokenCase{"60", 60.0}, TokenCase{"-0", -0.0}, TokenCase{"1e2", 100.0},
                      TokenCase{"1E+2", 100.0}, TokenCase{".5", 0.5}, TokenCase{"5.", 5.0},
                      TokenCase{"-.5", -0.5}, TokenCase{"5.e-1", 0.5}, TokenCase{"+7", 7.0},
                      TokenCase{"007.50", 7.5}, TokenCase{"0e99999", 0.0}, TokenCase{"-0.0e-5", -0.0},
                      TokenCase{"", kSyntax}, TokenCase{"+", kSyntax}, TokenCase{".", kSyntax},
                      TokenCase{"-.", kSyntax}, TokenCase{"1e", kSyntax}, TokenCase{"1e+", kSyntax},
                      TokenCase{"1.2.3", kSyntax}, TokenCase{"1.5P3", kSyntax}, TokenCase{"1 ", kSyntax},
                      TokenCase{"na5", kSyntax}));

INSTANTIATE_TEST_SUITE_P(Underscores, ConvertNumberToken,
                         ::testing::Values(TokenCase{"1_000", 1000.0}, TokenCase{"1_2.5e0_1", 125.0},
                                           TokenCase{"0X_1p0", 1.0}, TokenCase{"-0x1_f.8p0", -31.5},
                                           TokenCase{"1__0", kSyntax}, TokenCase{"_1", kSyntax},
                                           TokenCase{"-_1", kSyntax}, TokenCase{"1_", kSyntax},
                                           TokenCase{"1_.5", kSyntax}, TokenCase{"1._5", kSyntax},
                                           TokenCase{"1_e5", kSyntax}, TokenCase{"in_f", kSyntax},
                                           TokenCase{"1p1_0", kSyntax}));

// Underscores among leading zeros, in a mantissa that goes on past the 800
// kept digits, still count as nothing in the place of its point. Values from
// Python.
INSTANTIATE_TEST_SUITE_P(
    UnderscoresPastTheKeptDigits, ConvertNumberToken,
    ::testing::Values(TokenCase{"0_0_" + std::string(800, '1') + "_11e-700", 0x1.966540987814ap+335},
                      TokenCase{"0x0_" + std::string(800, '1') + "_11p-4000", 0x1.1111111111111p-796}));

INSTANTIATE_TEST_SUITE_P(SpecialWords, ConvertNumberToken,
                         ::testing::Values(TokenCase{"inf", kInf}, TokenCase{"+Inf", kInf},
                                           TokenCase{"-infinity", -kInf}, TokenCase{"INFINITY", kInf},
                                           TokenCase{"-INF", -kInf}, TokenCase{"nan", kNaN},
                                           TokenCase{"NaN", kNaN}, TokenCase{"+nan", kSyntax},
                                           TokenCase{"-nan", kSyntax}, TokenCase{"infin", kSyntax},
                                           TokenCase{"nan0", kSyntax}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, ConvertNumberToken,
                         ::testing::Values(TokenCase{"0x1p-2", 0.25}, TokenCase{"0x1.8p1", 3.0},
                                           TokenCase{"0x.8p1", 1.0}, TokenCase{"0x1.p0", 1.0},
                                           TokenCase{"0x1P-2", 0.25}, TokenCase{"-0XaBp0", -171.0},
                                           TokenCase{"0x1e3p0", 483.0}, TokenCase{"0x10", kSyntax},
                                           TokenCase{"0x1e3", kSyntax}, TokenCase{"0x", kSyntax},
                                           TokenCase{"0xp1", kSyntax}, TokenCase{"0x1p", kSyntax},
                                           TokenCase{"0x1.8.p1", kSyntax}, TokenCase{"0x1g", kSyntax}));

// Ties go to the even significand; any non-zero digit behind a tie, however
// far, rounds up.
INSTANTIATE_TEST_SUITE_P(
    Ties, ConvertNumberToken,
    ::testing::Values(
        TokenCase{"9007199254740993", 0x1p53}, TokenCase{"9007199254740995", 0x1p53 + 4},
        TokenCase{"9007199254740993." + std::string(5000, '0'), 0x1p53},
        TokenCase{"9007199254740993." + std::string(5000, '0') + "1", 0x1p53 + 2},
        TokenCase{"9007199254740994." + std::string(5000, '9'), 0x1p53 + 2},
        TokenCase{"1.00000000000000011102230246251565404236316680908203125", 1.0},
        TokenCase{"1.00000000000000011102230246251565404236316680908203125" + std::string(3000, '0') + "1",
                  1.0000000000000002},
        TokenCase{"0." + std::string(4000, '0') + "900719925474099300000000001e4016", 0x1p53 + 2},
        TokenCase{"0x1.fffffffffffff8p0", 2.0}, TokenCase{"0x1.00000000000008p0", 1.0},
        TokenCase{"0x1.00000000000018p0", 1.0 + 0x1p-51},
        TokenCase{"0x1.00000000000008" + std::string(5000, '0') + "1p0", 1.0 + 0x1p-52},
        TokenCase{"0x0." + std::string(3000, '0') + "1p12004", 1.0}));

// A short mantissa times an exact power of ten whose product, rounded to the
// 64 bits of an x87 register, lands on a midpoint between two doubles: a
// second rounding to 53 bits would go the wrong way. Values from Python.
INSTANTIATE_TEST_SUITE_P(OneRounding, ConvertNumberToken,
                         ::testing::Values(TokenCase{"2725144e21", 0x1.19c5f60837a39p+91},
                                           TokenCase{"22756920888e17", 0x1.d69a22d512761p+90},
                                           TokenCase{"53361060748819e11", 0x1.1a7db8f4f0db3p+82},
                                           TokenCase{"8724121307968423e15", 0x1.b874a007b149fp+102}));

INSTANTIATE_TEST_SUITE_P(
    RangeAndUnderflow, ConvertNumberToken,
    ::testing::Values(TokenCase{"1e400", kRange}, TokenCase{"-1e400", kRange}, TokenCase{"0x1p1024", kRange},
                      TokenCase{"1.7976931348623158e308", kMax}, TokenCase{"1.7976931348623159e308", kRange},
                      TokenCase{std::string(kOverflowMidpoint), kRange},
                      TokenCase{std::string(kOverflowMidpoint) + ".0", kRange},
                      TokenCase{std::string(kOverflowMidpoint.substr(0, 308)) + "1.9e0", kMax},
                      TokenCase{"0x1.fffffffffffff8p1023", kRange},
                      TokenCase{"0x1.fffffffffffff7ffffffffffp1023", kMax}, TokenCase{"1e-400", 0.0},
                      TokenCase{"-1e-400", -0.0}, TokenCase{"2e-324", 0.0}, TokenCase{"3e-324", kTiny},
                      TokenCase{"4.9e-324", kTiny},
                      TokenCase{"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
                      TokenCase{std::string(kFiveToThe1075) + "e-1075", 0.0},
                      TokenCase{"-" + std::string(kFiveToThe1075) + "1e-1076", -kTiny},
                      TokenCase{"0x1p-1075", 0.0}, TokenCase{"0x1.8p-1075", kTiny},
                      TokenCase{"0x1.8p-1074", 2 * kTiny}, TokenCase{"0x2.8p-1074", 2 * kTiny},
                      TokenCase{"-0x1.0000000000000000001p-1075", -kTiny}));

// Exponent digits stop counting once the running value reaches 10000.
INSTANTIATE_TEST_SUITE_P(ExponentCutOff, ConvertNumberToken,
                         ::testing::Values(TokenCase{"1e99999", kRange}, TokenCase{"1e-99999", 0.0},
                                           TokenCase{"1e00000000000000000000001", 10.0},
                                           TokenCase{"0x1p99999999", kRange},
                                           TokenCase{"-0x1p-99999999", -0.0},
                                           TokenCase{"0." + std::string(99999, '0') + "1e100010", 0.0}));

INSTANTIATE_TEST_SUITE_P(
    DividedAtP, ConvertNumberToken,
    ::testing::Values(TokenCase{"1.5p3", 12.0}, TokenCase{"1p+3", 8.0}, TokenCase{"1e2p-1", 50.0},
                      TokenCase{"-1p-1", -0.5}, TokenCase{"1p99999", kInf}, TokenCase{"-1p2000", -kInf},
                      TokenCase{"1p-2000", 0.0}, TokenCase{"p5", kSyntax}, TokenCase{"1p", kSyntax},
                      TokenCase{"1p+", kSyntax}, TokenCase{"1p1.0", kSyntax},
                      TokenCase{"1e400p-2000", kRange}, TokenCase{"1.5Pp3", kSyntax},
                      TokenCase{"1p2p3", kSyntax}, TokenCase{"1p9223372036854775807", kInf},
                      TokenCase{"1p9223372036854775808", kRange}, TokenCase{"2p9223372036854775807", kInf},
                      TokenCase{"0.5p-9223372036854775808", 0.0}, TokenCase{"1p-9223372036854775809", kRange},
                      TokenCase{"infp-5", kInf}, TokenCase{"nanp1", kNaN},
                      TokenCase{"2.5000000000000001p-1074", 2 * kTiny}));

TEST(ConvertInteger, TakesASignedSixtyFourBitInteger) {
  struct Case {
    const char* text;
    std::int64_t value;
    ConversionFailure failure;
  };
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMaxInt = std::numeric_limits<std::int64_t>::max();
  for (const Case& c :
       {Case{"0", 0, ConversionFailure::none}, Case{"+5", 5, ConversionFailure::none},
        Case{"-5", -5, ConversionFailure::none}, Case{"007", 7, ConversionFailure::none},
        Case{"9223372036854775807", kMaxInt, ConversionFailure::none},
        Case{"-9223372036854775808", kMin, ConversionFailure::none}, Case{"9223372036854775808", 0, kRange},
        Case{"-9223372036854775809", 0, kRange}, Case{"99999999999999999999999", 0, kRange},
        Case{"", 0, kSyntax}, Case{"-", 0, kSyntax}, Case{"1_0", 0, kSyntax}, Case{"1.0", 0, kSyntax},
        Case{" 1", 0, kSyntax}, Case{"+-1", 0, kSyntax}, Case{"1e3", 0, kSyntax}}) {
    const Converted<std::int64_t> result = ConvertInteger(c.text);
    EXPECT_EQ(result.failure, c.failure) << c.text;
    if (c.failure == ConversionFailure::none) {
      EXPECT_EQ(result.value, c.value) << c.text;
    }
  }
}

TEST(ScaleByPowerOfTwo, RoundsOnceAndNeverFails) {
  struct Case {
    double f;
    std::int64_t n;
    double expected;
  };
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMaxInt = std::numeric_limits<std::int64_t>::max();
  for (const Case& c :
       {Case{1.5, 3, 12.0}, Case{1.0, 1023, 0x1p1023}, Case{1.0, 1024, kInf}, Case{-1.0, 1024, -kInf},
        Case{kTiny, 2097, 0x1p1023}, Case{kTiny, 2098, kInf}, Case{1.0, -1074, kTiny}, Case{1.0, -1075, 0.0},
        Case{1.5, -1075, kTiny}, Case{2.5, -1074, 2 * kTiny}, Case{3.5, -1074, 4 * kTiny},
        Case{-1.0, -1076, -0.0}, Case{kMax, kMin, 0.0}, Case{-kMax, kMin, -0.0}, Case{kTiny, kMaxInt, kInf},
        Case{0.0, kMaxInt, 0.0}, Case{-0.0, 5, -0.0}, Case{kInf, kMin, kInf}, Case{kNaN, 1, kNaN},
        // Exponents that a 32-bit long or int would cut, and the widest spans of finite doubles.
        Case{kTiny, std::int64_t{1} << 31, kInf}, Case{kMax, -(std::int64_t{1} << 32) - 1, 0.0},
        Case{kMax, -2098, kTiny}, Case{kMax, -2099, 0.0}}) {
    EXPECT_TRUE(SameDouble(ScaleByPowerOfTwo(c.f, c.n), c.expected)) << c.f << " p " << c.n;
  }
}

}  // namespace
}  // namespace norvale
