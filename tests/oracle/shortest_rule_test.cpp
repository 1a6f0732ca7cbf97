// The rule checker must itself tell right texts from wrong ones, or the
// millions of renderings it passes prove nothing.
#include "tests/oracle/shortest_rule.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace norvale::oracle {
namespace {

struct Text {
  double value;
  const char* text;
};

// 0.1 + 0.2 rounded once, written out: on x87 (i386) the sum may round twice.
constexpr double kPointOnePlusPointTwo = 0x1.3333333333334p-2;

TEST(ShortestRule, AcceptsTheTextsTheRuleGives) {
  const auto kRight = std::to_array<Text>({
      {kPointOnePlusPointTwo, "0.30000000000000004"},
      {1e23, "1e+23"},
      {std::nextafter(1e23, 1e24), "1.0000000000000001e+23"},
      {0x1p50 + 0.25, "1.1258999068426242e+15"},
      {0x1p50 + 0.75, "1.1258999068426248e+15"},
      {0x1p80, "1.2089258196146292e+24"},
      {0x1p-1074, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {123456.7, "123456.7"},
      {100000, "100000"},
      {1e6, "1e+06"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {1e-5, "1e-05"},
      {1e100, "1e+100"},
      {-1.5, "-1.5"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Inf"},
  });
  ShortestRule rule;
  for (const Text& right : kRight) EXPECT_EQ(rule.Check(right.value, right.text), "") << right.text;
}

TEST(ShortestRule, RefusesEveryKindOfWrongText) {
  const auto kWrong = std::to_array<Text>({
      {kPointOnePlusPointTwo, "0.3"},                  // another double
      {kPointOnePlusPointTwo, "0.30000000000000003"},  // reads back, but ...04 is nearer
      {0x1p50 + 0.25, "1.1258999068426243e+15"},       // tie, odd last digit
      {0x1p80, "1.2089258196146291e+24"},              // only inside a symmetric interval
      {1e23, "9.999999999999999e+22"},                 // 1e+23 is shorter
      {0.3, "0.29999999999999999"},                    // 0.3 is shorter
      {std::nextafter(1e23, 1e24), "1e+23"},           // midpoint, odd significand
      {0.5, "0.50"},
      {0.5, ".5"},
      {1e6, "1000000"},
      {123456.7, "1.234567e+05"},
      {1e-5, "1e-5"},
      {1e-5, "0.00001"},
      {1e100, "1e100"},
      {1e100, "1e+0100"},
      {1.5, "+1.5"},
      {1.5, "-1.5"},
      {-0.0, "0"},
      {std::numeric_limits<double>::quiet_NaN(), "-NaN"},
      {std::numeric_limits<double>::infinity(), "Inf"},
  });
  ShortestRule rule;
  for (const Text& wrong : kWrong) EXPECT_NE(rule.Check(wrong.value, wrong.text), "") << wrong.text;
}

}  // namespace
}  // namespace norvale::oracle
