#include <csignal>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/angle.h"
#include "calculation/calculations.h"
#include "console/print_line.h"
#include "console/scan_input.h"

namespace {

constexpr std::string_view kGreeting =
    "Welcome to Norvale system! You can calculate here: cos, sin, tng and ctng.";
constexpr std::string_view kPrompt = "Select a function, press space and enter an angle degree: ";
constexpr std::string_view kUnrecognisedWord =
    "No proper function is selected. Please start again and choose from cos, sin, tng or ctng.";
constexpr std::string_view kClosingLine =
    "Your calculation is completed. Thanks for using my services! Zelvaro";

// Whole words only: no trimming, no case folding, no prefixes.
std::optional<double> RunCalculationNamed(const std::string& tfunction) {
  if (tfunction == "cos") return norvale::CosinusCalculation();
  if (tfunction == "sin") return norvale::SinusCalculation();
  if (tfunction == "tng") return norvale::TangensCalculation();
  if (tfunction == "ctng") return norvale::CotangensCalculation();
  return std::nullopt;
}

}  // namespace

int main() {
  // A reader that went away is an ordinary write error, not the end of the run.
  std::signal(SIGPIPE, SIG_IGN);

  std::string tfunction;
  norvale::PrintLine({kGreeting});
  norvale::PrintLine({kPrompt});
  norvale::ScanInput(tfunction, norvale::x);
  if (const std::optional<double> answer = RunCalculationNamed(tfunction)) {
    norvale::PrintLine({*answer});
  } else {
    norvale::PrintLine({kUnrecognisedWord});
  }
  norvale::PrintLine({kClosingLine});
  return 0;
}
