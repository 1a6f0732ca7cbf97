#pragma once

namespace norvale {

// Each writes the degree line, converts x to radians in place, writes the
// radian line and the label line, and returns its value of x.
double CosinusCalculation();
double SinusCalculation();
double TangensCalculation();
double CotangensCalculation();

}  // namespace norvale
