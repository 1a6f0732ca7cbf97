#include "dialogue/run_calculation.h"

#include "calculation/calculations.h"

namespace norvale {

std::optional<double> RunCalculationNamed(std::string_view tfunction) {
  if (tfunction == "cos") return CosinusCalculation();
  if (tfunction == "sin") return SinusCalculation();
  if (tfunction == "tng") return TangensCalculation();
  if (tfunction == "ctng") return CotangensCalculation();
  return std::nullopt;
}

}  // namespace norvale
