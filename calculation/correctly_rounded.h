#pragma once

namespace norvale {

// The double nearest to the exact function value at r, ties to even,
// subnormal results included. NaN and infinities give NaN; zeros keep their
// sign (the cosine of a zero is 1).
double CorrectlyRoundedCos(double r);
double CorrectlyRoundedSin(double r);
double CorrectlyRoundedTan(double r);

// The double nearest to the exact a * b and a / b, ties to even, with
// gradual underflow and overflow to infinities, rounded once even where the
// processor computes in wider registers (x87 rounds to 64 bits, then again
// to 53 when it stores). IEEE's special cases hold: 1 / -0 is -Inf.
double CorrectlyRoundedProduct(double a, double b);
double CorrectlyRoundedQuotient(double a, double b);

}  // namespace norvale
