#include "console/numbers/render_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <regex>

namespace norvale {
namespace {

struct Rendering {
  double value;
  const char* text;
};

void PrintTo(const Rendering& r, std::ostream* os) { *os << r.text; }

class RenderNumberTable : public ::testing::TestWithParam<Rendering> {};

TEST_P(RenderNumberTable, WritesTheShortestDigitsInTheFixedLayout) {
  EXPECT_EQ(RenderNumber(GetParam().value).View(), GetParam().text);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kTenToThe23 = 1e23;

// A product, sum or quotient is written as the double that one rounding of
// it gives: on x87 (i386) the operation itself may round twice.
INSTANTIATE_TEST_SUITE_P(
    Layout, RenderNumberTable,
    ::testing::Values(
        Rendering{60, "60"},
        Rendering{0x1.0c152382d7365p+0, "1.0471975511965976"},  // 60 x 0.017453292519943295
        Rendering{0.5000000000000001, "0.5000000000000001"},
        Rendering{0.49999999999999994, "0.49999999999999994"},
        Rendering{0x1.3333333333334p-2, "0.30000000000000004"},  // 0.1 + 0.2
        Rendering{0x1.5555555555555p-2, "0.3333333333333333"},   // 1 / 3
        Rendering{100000, "100000"}, Rendering{999999, "999999"}, Rendering{1000000, "1e+06"},
        Rendering{123456.7, "123456.7"}, Rendering{1234567, "1.234567e+06"},
        Rendering{12345678, "1.2345678e+07"}, Rendering{0.0001, "0.0001"},
        Rendering{0.00012345, "0.00012345"}, Rendering{0.00001, "1e-05"},
        Rendering{6.123233995736766e-17, "6.123233995736766e-17"},
        Rendering{1.633123935319537e+16, "1.633123935319537e+16"}, Rendering{1e21, "1e+21"},
        Rendering{1e100, "1e+100"}, Rendering{-1.5, "-1.5"},
        Rendering{-0x1.0c152382d7365p-1, "-0.5235987755982988"},     // -30 x 0.017453292519943295
        Rendering{0x1.24d1521193474p-16, "1.7453292519943296e-05"},  // 0.001 x 0.017453292519943295
        Rendering{0x1.10b52b8a59178p+14, "17453.292519943294"}));    // 1000000 x 0.017453292519943295

INSTANTIATE_TEST_SUITE_P(
    Extremes, RenderNumberTable,
    ::testing::Values(Rendering{std::numeric_limits<double>::denorm_min(), "5e-324"},
                      Rendering{std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
                      Rendering{std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                      Rendering{-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
                      Rendering{0x1p53, "9.007199254740992e+15"}));

// Midpoints count only for an even significand; exact ties go to the even digit.
INSTANTIATE_TEST_SUITE_P(Ties, RenderNumberTable,
                         ::testing::Values(Rendering{kTenToThe23, "1e+23"},
                                           Rendering{std::nextafter(kTenToThe23, kInf),
                                                     "1.0000000000000001e+23"},
                                           Rendering{0x1p50 + 0.25, "1.1258999068426242e+15"},
                                           Rendering{0x1p50 + 0.75, "1.1258999068426248e+15"}));

INSTANTIATE_TEST_SUITE_P(SpecialValues, RenderNumberTable,
                         ::testing::Values(Rendering{0.0, "0"}, Rendering{-0.0, "-0"},
                                           Rendering{std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           Rendering{-std::numeric_limits<double>::quiet_NaN(), "NaN"},
                                           Rendering{std::bit_cast<double>(0xFFF0000000000001), "NaN"},
                                           Rendering{kInf, "+Inf"}, Rendering{-kInf, "-Inf"}));

// Over random bit patterns: the text reads back (through glibc's strtod, an
// independent reader) to the same double, keeps to the layout and the length.
TEST(RenderNumber, RandomDoublesReadBackInTheLayout) {
  const std::regex plain(R"(-?(0|[1-9][0-9]{0,5})(\.[0-9]*[1-9])?)");
  const std::regex exponent(R"(-?[1-9](\.[0-9]*[1-9])?e[-+]([0-9]{2}|[1-9][0-9]{2}))");
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 20000; ++i) {
    // Every other draw lands between 2^-20 and 2^27, around both layout bounds.
    const std::uint64_t bits = random();
    const double near_bounds =
        std::ldexp(1.0 + static_cast<double>(bits >> 12) * 0x1p-52, static_cast<int>(bits % 47) - 20);
    const double value = i % 2 != 0 ? std::bit_cast<double>(bits) : near_bounds;
    if (!std::isfinite(value)) continue;
    const std::string text(RenderNumber(value).View());
    EXPECT_LE(text.size(), 24u) << text;
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    const bool exponent_form = text.find('e') != std::string::npos;
    EXPECT_EQ(exponent_form, std::fabs(value) < 0.0001 || std::fabs(value) >= 1e6) << text;
    EXPECT_TRUE(std::regex_match(text, exponent_form ? exponent : plain)) << text;
  }
}

}  // namespace
}  // namespace norvale
