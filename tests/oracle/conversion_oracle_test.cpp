// The conversion oracle must give the documented results on the hard cases,
// or agreeing with it proves nothing.
#include "tests/oracle/conversion_oracle.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace norvale::oracle {
namespace {

// The least positive double. Half of it or less rounds to 0, while 3e-324, which is more than
// half, rounds up to it.
constexpr double kMinSubnormal = 0x1p-1074;
constexpr auto kSyntax = ConversionFailure::syntax;
constexpr auto kRange = ConversionFailure::range;

struct Token {
  const char* text = nullptr;
  double value = 0;
  ConversionFailure failure = ConversionFailure::none;
};

TEST(ConversionOracle, GivesTheDocumentedResults) {
  // 0x1.fffffffffffff8p0 lies halfway between 2 and the last double below it, and 0x1p-1075
  // halfway between 0 and the least subnormal; both ties go to the even neighbour, 2 and 0. 5e-324
  // is read as 2^-1074, so with p2097 it gives 2^1023.
  const auto kTokens = std::to_array<Token>({
      {"1_2.5e0_1", 125},
      {"-.5", -0.5},
      {"0X_1p0", 1},
      {"0x.8p1", 1},
      {"0x1.fffffffffffff8p0", 2},
      {"0x1p-1075", 0},
      {"-1e-400", -0.0},
      {"2e-324", 0},
      {"3e-324", kMinSubnormal},
      {"1.7976931348623158e308", std::numeric_limits<double>::max()},
      {"1.5p3", 12},
      {"1p9223372036854775807", std::numeric_limits<double>::infinity()},
      {"0.5p-9223372036854775808", 0},
      {"1p4294967296", std::numeric_limits<double>::infinity()},  // 2^32, zero in 32 bits
      {"5e-324p2097", 0x1p1023},
      {"1.7976931348623157e308p-2098", kMinSubnormal},
      {"2.5000000000000001p-1074", 2 * kMinSubnormal},
      {"0e99999", 0},
      {"-Infinity", -std::numeric_limits<double>::infinity()},
      {"1e123456", 0, kRange},  // read as 1e12345
      {"1e-123456", 0},
      {"1.7976931348623159e308", 0, kRange},
      {"0x1p1024", 0, kRange},
      {"1p9223372036854775808", 0, kRange},
      {"1__0", 0, kSyntax},
      {"_1", 0, kSyntax},
      {"1_", 0, kSyntax},
      {"1_.5", 0, kSyntax},
      {"0x10", 0, kSyntax},
      {"0x1e3", 0, kSyntax},
      {"1.5P3", 0, kSyntax},
      {"+nan", 0, kSyntax},
      {"1p1_0", 0, kSyntax},
      {"p5", 0, kSyntax},
      {"1p", 0, kSyntax},
      {"1.2.3", 0, kSyntax},
      {"", 0, kSyntax},
  });
  for (const Token& token : kTokens) {
    const Converted<double> result = ConvertTokenByOracle(token.text);
    EXPECT_EQ(result.failure, token.failure) << token.text;
    // The value in a row that expects a failure is a filler, so it is not compared.
    if (token.failure != ConversionFailure::none) continue;
    EXPECT_EQ(result.value, token.value) << token.text;
    // -0.0 equals 0.0, so the comparison above cannot tell whether "-1e-400" kept its sign.
    EXPECT_EQ(std::signbit(result.value), std::signbit(token.value)) << token.text;
  }
  // NaN is unequal to itself, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(ConvertTokenByOracle("NaN").value));
}

}  // namespace
}  // namespace norvale::oracle
