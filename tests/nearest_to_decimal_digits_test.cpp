#include "console/numbers/nearest_to_decimal_digits.h"

#include <gtest/gtest.h>

#include "console/numbers/significant_digits.h"
#include "console/text/runs/digit_runs.h"

namespace norvale {
namespace {

// Digits that are not decimal make a text of which fast_float reads only
// the front ("0.1" of "0.1fe0"): the program ends rather than give 0.1.
TEST(NearestToDecimalDigitsDeathTest, EndsTheProgramOnATextNotWhollyANumber) {
  DigitRunFacts facts;
  facts.nonzero = true;
  SignificantDigits digits;
  digits.AddRun("1f", /*hex=*/true, facts);
  EXPECT_DEATH_IF_SUPPORTED(NearestToDecimalDigits(digits, 0), "");
}

}  // namespace
}  // namespace norvale
