/*
 * Compares whole printed lines, built from strings and doubles, with their exact expected text.
 */
#include "console/print_line.h"

#include <gtest/gtest.h>

namespace norvale {
namespace {

TEST(BuildLine, JoinsOperandsWithOneBlankAndEndsWithALineFeed) {
  EXPECT_EQ(BuildLine({"The angle degree to which you want to obtain sinus is:", 30.0}).View(),
            "The angle degree to which you want to obtain sinus is: 30\n");
  // The operand keeps its own trailing blank, and no separator follows the last operand.
  EXPECT_EQ(BuildLine({"Select a function, press space and enter an angle degree: "}).View(),
            "Select a function, press space and enter an angle degree: \n");
  EXPECT_EQ(BuildLine({0.5}).View(), "0.5\n");
  // No operands still make a line.
  EXPECT_EQ(BuildLine({}).View(), "\n");
  // The blank between operands is unconditional.
  EXPECT_EQ(BuildLine({" a ", "b", -0.0, 1e6}).View(), " a  b -0 1e+06\n");
}

}  // namespace
}  // namespace norvale
