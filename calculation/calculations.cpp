/*
 * Runs the four calculations through one shared sequence; they differ only in their texts and
 * their function. The shared x is the input and is overwritten with radians on the way, so it must
 * be set to degrees again before another calculation, or the radians would be converted a second
 * time. The answer is returned, not printed: the label line is the last one written here.
 */
#include "calculation/calculations.h"

#include <string_view>

#include "calculation/angle.h"
#include "calculation/correctly_rounded.h"
#include "console/print_line.h"

namespace norvale {
namespace {

struct Member {
  std::string_view degree_text;
  std::string_view radian_text;
  std::string_view label_text;
  double (*function)(double radians);
};

// For the cosine, an x of 60 is printed, becomes 1.0471975511965976, is printed again, and gives
// 0.5000000000000001.
double Calculate(const Member& member) {
  PrintLine({member.degree_text, x});
  // One rounded product; pi * x / 180 in two steps differs in the last place
  // for some angles.
  x = CorrectlyRoundedProduct(kDegreeToRadian, x);
  PrintLine({member.radian_text, x});
  const double answer = member.function(x);
  PrintLine({member.label_text});
  return answer;
}

// A zero tangent gives an infinity of its sign, NaN gives NaN.
double Cotangent(double radians) { return CorrectlyRoundedQuotient(1.0, CorrectlyRoundedTan(radians)); }

}  // namespace

double CosinusCalculation() {
  return Calculate(
      {"The angle degree to which you want to obtain cosinus is:",
       "The angle radian to which you want to obtain cosinus is:", "The cos value is:", CorrectlyRoundedCos});
}

double SinusCalculation() {
  return Calculate(
      {"The angle degree to which you want to obtain sinus is:",
       "The angle radian to which you want to obtain sinus is:", "The sin value is:", CorrectlyRoundedSin});
}

double TangensCalculation() {
  return Calculate(
      {"The angle degree to which you want to obtain tangens is:",
       "The angle radian to which you want to obtain tangens is:", "The tng value is:", CorrectlyRoundedTan});
}

double CotangensCalculation() {
  return Calculate(
      {"The angle degree to which you want to obtain cotangens is:",
       "The angle radian to which you want to obtain cotangens is:", "The ctng value is:", Cotangent});
}

}  // namespace norvale
