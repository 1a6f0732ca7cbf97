#include <optional>
#include <string_view>

#include "calculation/angle.h"
#include "console/print_line.h"
#include "console/reading/word.h"
#include "console/scan_input.h"
#include "dialogue/run_calculation.h"

namespace {

constexpr std::string_view kGreeting =
    "Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.";
constexpr std::string_view kPrompt = "Select a function, press space and enter an angle degree: ";
constexpr std::string_view kUnrecognisedWord =
    "No proper function is selected. Please start again and choose from cos, sin, tng or ctng.";
constexpr std::string_view kClosingLine =
    "Your calculation is completed. Thanks for using my services! Zelvaro";

}  // namespace

int main() {
  norvale::Word tfunction;
  norvale::PrintLine({kGreeting});
  norvale::PrintLine({kPrompt});
  norvale::ScanInput(tfunction, norvale::x);
  if (const std::optional<double> answer = norvale::RunCalculationNamed(tfunction.View())) {
    norvale::PrintLine({*answer});
  } else {
    norvale::PrintLine({kUnrecognisedWord});
  }
  norvale::PrintLine({kClosingLine});
  return 0;
}
