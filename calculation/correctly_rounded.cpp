#include "calculation/correctly_rounded.h"

#include <mpfr.h>

namespace norvale {
namespace {

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// binary64 in MPFR's terms: 53 bits, exponents from -1073 (the smallest
// subnormal 2^-1074 is 0.1b x 2^-1073) to 1024. MPFR rounds correctly within
// that range; mpfr_subnormalize then rounds again as the gradual underflow of
// a double does, using the first rounding's direction to avoid a double rounding.
double Evaluate(MpfrFunction function, double r) {
  const mpfr_exp_t saved_emin = mpfr_get_emin();
  const mpfr_exp_t saved_emax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);

  mpfr_t argument;
  mpfr_t value;
  mpfr_init2(argument, 53);
  mpfr_init2(value, 53);
  mpfr_set_d(argument, r, MPFR_RNDN);  // exact
  const int direction = function(value, argument, MPFR_RNDN);
  mpfr_subnormalize(value, direction, MPFR_RNDN);
  const double result = mpfr_get_d(value, MPFR_RNDN);  // exact
  mpfr_clear(argument);
  mpfr_clear(value);

  mpfr_set_emin(saved_emin);
  mpfr_set_emax(saved_emax);
  return result;
}

}  // namespace

double CorrectlyRoundedCos(double r) { return Evaluate(mpfr_cos, r); }
double CorrectlyRoundedSin(double r) { return Evaluate(mpfr_sin, r); }
double CorrectlyRoundedTan(double r) { return Evaluate(mpfr_tan, r); }

}  // namespace norvale
