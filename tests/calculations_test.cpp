/*
 * Runs each calculation through the program's dispatch by word and checks what it writes, what it
 * returns and what it leaves in x. The angle goes in through x, shared by all the calculations: it
 * holds degrees before a run and radians after it, so it must be set again for every run. Written
 * lines are caught from standard output, while the answer comes back as an optional that is empty
 * when no calculation has the word.
 */
#include "dialogue/run_calculation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/angle.h"
#include "console/numbers/render_number.h"
#include "tests/support/stdout_capture.h"

namespace norvale {
namespace {

// What one run gives by its two ways out: the text it wrote and the number it returned.
struct CalculationRun {
  std::string lines;
  double answer;
};

// The calculation the program's own dispatch chooses for the word.
CalculationRun Calculate(const std::string& word, double degrees) {
  // Set before the dispatch, which takes no angle argument. A run left with the x of the one
  // before would convert radians a second time.
  x = degrees;
  testing::StdoutCapture capture;
  const std::optional<double> answer = RunCalculationNamed(word);
  // The output is taken before the check below, so a failure message cannot get into the lines.
  // NaN stands in for a missing answer and equals nothing, so exact comparisons fail as well.
  CalculationRun run{capture.Finish(), answer.value_or(std::numeric_limits<double>::quiet_NaN())};
  EXPECT_TRUE(answer.has_value()) << word << " ran no calculation";
  return run;
}

// The third line ends at its colon: the answer is returned to the caller and is not part of the
// written text.
TEST(Calculations, WriteTheirThreeLines) {
  struct Case {
    const char* word;
    const char* lines;
  };
  for (const Case& c : {
           Case{"cos",
                "The angle degree to which you want to obtain cosinus is: 60\n"
                "The angle radian to which you want to obtain cosinus is: 1.0471975511965976\n"
                "The cos value is:\n"},
           Case{"sin",
                "The angle degree to which you want to obtain sinus is: 60\n"
                "The angle radian to which you want to obtain sinus is: 1.0471975511965976\n"
                "The sin value is:\n"},
           Case{"tng",
                "The angle degree to which you want to obtain tangens is: 60\n"
                "The angle radian to which you want to obtain tangens is: 1.0471975511965976\n"
                "The tng value is:\n"},
           Case{"ctng",
                "The angle degree to which you want to obtain cotangens is: 60\n"
                "The angle radian to which you want to obtain cotangens is: 1.0471975511965976\n"
                "The ctng value is:\n"},
       }) {
    EXPECT_EQ(Calculate(c.word, 60).lines, c.lines);
    // This must follow the run above, which converts x in place: 60 becomes 1.0471975511965976,
    // the number in the second line.
    EXPECT_EQ(x, 60 * 0.017453292519943295);  // x now holds the radians
  }
}

// One row of the tables: a word and its degrees, then the radians and the answer as rendered text.
// Text tells -0 from 0, which compare equal as doubles.
struct Value {
  const char* word;
  double degrees;
  const char* radians;
  const char* value;
};

// GoogleTest finds this by argument-dependent lookup and names a failing row with it, in place of
// a dump of the struct's bytes.
void PrintTo(const Value& v, std::ostream* os) { *os << v.word << ' ' << v.degrees; }

class CalculationValues : public ::testing::TestWithParam<Value> {};

TEST_P(CalculationValues, AreTheCorrectlyRoundedFunctionOfTheRadianProduct) {
  const Value& v = GetParam();
  const CalculationRun run = Calculate(v.word, v.degrees);
  // The blank before and the line feed after make the whole number match: 0 is not found inside
  // -0.
  EXPECT_NE(run.lines.find(std::string(" ") + v.radians + "\n"), std::string::npos) << run.lines;
  EXPECT_EQ(RenderNumber(run.answer).View(), v.value);
}

// Expected answers belong to the rounded radians, not to the ideal angle: 30 degrees become
// 0.5235987755982988, whose sine is 0.49999999999999994 and not 0.5. The sign of a zero angle
// lasts through the product and the tangent, so the cotangent of 0 is +Inf and that of -0.0 is
// -Inf.
INSTANTIATE_TEST_SUITE_P(Table, CalculationValues,
                         ::testing::Values(Value{"cos", 60, "1.0471975511965976", "0.5000000000000001"},
                                           Value{"cos", 0, "0", "1"},
                                           Value{"sin", 30, "0.5235987755982988", "0.49999999999999994"},
                                           Value{"sin", -30, "-0.5235987755982988", "-0.49999999999999994"},
                                           Value{"sin", 3, "0.05235987755982989", "0.052335956242943835"},
                                           Value{"sin", 1000, "17.453292519943297", "-0.9848077530122079"},
                                           Value{"sin", 0, "0", "0"},
                                           Value{"tng", 20, "0.3490658503988659", "0.36397023426620234"},
                                           Value{"tng", 75, "1.3089969389957472", "3.7320508075688776"},
                                           Value{"tng", 0, "0", "0"},
                                           Value{"ctng", 20, "0.3490658503988659", "2.7474774194546225"},
                                           Value{"ctng", 75, "1.3089969389957472", "0.2679491924311227"},
                                           Value{"ctng", 1, "0.017453292519943295", "57.28996163075943"},
                                           Value{"ctng", 0, "0", "+Inf"}, Value{"ctng", -0.0, "-0", "-Inf"},
                                           Value{"sin", -0.0, "-0", "-0"}, Value{"tng", -0.0, "-0", "-0"}));

// The radian product and the reciprocal of the tangent each rounded once, as
// they are not where a processor's wider registers round first to 64 bits
// (i386's x87). Expected texts from exact rational arithmetic and mpmath.
INSTANTIATE_TEST_SUITE_P(
    RoundedOnce, CalculationValues,
    ::testing::Values(Value{"ctng", 45, "0.7853981633974483", "1.0000000000000002"},
                      Value{"ctng", -888615, "-15509.257532609412", "1.0000000000004803"},
                      Value{"cos", -514069830, "-8.972211118667522e+06", "7.795897467055525e-10"},
                      // Subnormal products, rounded once to the nearest subnormal.
                      Value{"sin", 1e-310, "1.745329251995e-312", "1.745329251995e-312"},
                      Value{"tng", -3e-320, "-5.24e-322", "-5.24e-322"},
                      Value{"sin", 2.5e-322, "5e-324", "5e-324"}, Value{"sin", 5e-324, "0", "0"},
                      // 1 / tan overflows to an infinity.
                      Value{"ctng", 1e-310, "1.745329251995e-312", "+Inf"},
                      Value{"ctng", -1e-310, "-1.745329251995e-312", "-Inf"}));

// Angles where the platform's libm is a last place off. Expected bits from
// mpmath at 400 bits, rounded to the nearest double.
TEST(Calculations, MatchAnIndependentOracleWhereLibmMisses) {
  struct Case {
    const char* word;
    double degrees;
    double value;
  };
  // Hexadecimal literals give the bits of each double with no decimal rounding. The tangent of 90
  // degrees is finite, about 1.6e16, because the radian product is only near a quarter turn. The
  // angles of 1e+300 and the largest double need a reduction by whole turns that keeps far more
  // digits than a double has.
  for (const Case& c : {Case{"tng", -20425, -0x1.6dc2fd0bfd7e3p+3}, Case{"cos", -29915, 0x1.a367e591586a9p-1},
                        Case{"sin", -29379, 0x1.423648448799fp-1}, Case{"tng", -29778, -0x1.2d18a8e2fed4bp+2},
                        Case{"cos", -28391, 0x1.4fe6f81384eefp-1}, Case{"sin", -28417, 0x1.901bd2299015fp-2},
                        Case{"tng", 90, 0x1.d02967c31cdb5p+53}, Case{"sin", 1e-300, 0x1.7f00f350a8dddp-1003},
                        Case{"cos", 1e+300, -0x1.54c2a1d0296c1p-1},
                        Case{"tng", 1.7976931348623157e+308, -0x1.401c79c741afdp+1}}) {
    // Compared with no tolerance, so an answer one last place off fails.
    EXPECT_EQ(Calculate(c.word, c.degrees).answer, c.value) << c.word << ' ' << c.degrees;
  }
}

// Whole words, byte for byte: no trimming, no case folding, no prefixes.
TEST(Calculations, NoneRunsForAWordThatNamesNone) {
  // The explicit length of 4 keeps the NUL in the word; taken as a C string it would be plain tng
  // and run the tangent.
  for (const std::string_view word :
       {std::string_view(""), std::string_view("tan"), std::string_view("COS"), std::string_view("Sin"),
        std::string_view("cos60"), std::string_view("cosine"), std::string_view("co"), std::string_view("tn"),
        std::string_view("ctg"), std::string_view("cos "), std::string_view(" sin"),
        std::string_view("tng\0", 4), std::string_view("ctngctng")}) {
    // Set afresh for each word, so a conversion made before the word was turned down would show as
    // a changed x.
    x = 60;
    testing::StdoutCapture capture;
    const std::optional<double> answer = RunCalculationNamed(word);
    EXPECT_EQ(capture.Finish(), "") << word;
    EXPECT_FALSE(answer.has_value()) << word;
    EXPECT_EQ(x, 60) << word;  // the degrees stay unconverted
  }
}

// A word that ran nothing would also give NaN here, so this test leans on the check in Calculate
// that an answer came back.
TEST(Calculations, GiveNaNForInfinitiesAndNaN) {
  for (const char* word : {"cos", "sin", "tng", "ctng"}) {
    for (double degrees : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
      const CalculationRun run = Calculate(word, degrees);
      EXPECT_TRUE(std::isnan(run.answer)) << word << ' ' << degrees;
      // An infinite angle times the factor is still infinite, so x is NaN just when the degrees
      // were. For infinities the NaN comes from the function, not from the conversion.
      EXPECT_EQ(std::isnan(x), std::isnan(degrees));
    }
  }
}

}  // namespace
}  // namespace norvale
