#pragma once

#include <string>
#include <string_view>

namespace norvale::testing {

// The program's fixed texts as the whole-run tests expect them, written out
// here rather than taken from the program.
inline constexpr std::string_view kGreeting =
    "Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.\n"
    "Select a function, press space and enter an angle degree: \n";
inline constexpr std::string_view kClosing =
    "Your calculation is completed. Thanks for using my services! Zelvaro\n";
inline constexpr std::string_view kUnrecognisedLine =
    "No proper function is selected. Please start again and choose from cos, sin, tng or ctng.\n";
inline constexpr std::string_view kCos60Lines =
    "The angle degree to which you want to obtain cosinus is: 60\n"
    "The angle radian to which you want to obtain cosinus is: 1.0471975511965976\n"
    "The cos value is:\n"
    "0.5000000000000001\n";

// The whole output of a run, around the lines its question gets.
inline std::string Dialogue(std::string_view lines) {
  std::string output(kGreeting);
  output += lines;
  output += kClosing;
  return output;
}

}  // namespace norvale::testing
