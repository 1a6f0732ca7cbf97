#pragma once

namespace norvale {

// The double nearest to the exact function value at r, ties to even,
// subnormal results included. NaN and infinities give NaN; zeros keep their
// sign (the cosine of a zero is 1).
double CorrectlyRoundedCos(double r);
double CorrectlyRoundedSin(double r);
double CorrectlyRoundedTan(double r);

}  // namespace norvale
