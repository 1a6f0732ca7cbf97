/*
 * Holds MPFR to the exponent range of a double for a scope, then restores it.
 */
#include "tests/oracle/mpfr_binary64.h"

namespace norvale::oracle {

Binary64Scope::Binary64Scope() : saved_emin_(mpfr_get_emin()), saved_emax_(mpfr_get_emax()) {
  // MPFR significands lie in [1/2, 1), so 2^-1074 has exponent -1073.
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
}

Binary64Scope::~Binary64Scope() {
  mpfr_set_emin(saved_emin_);
  mpfr_set_emax(saved_emax_);
}

double ToDouble(mpfr_t value, int direction) {
  mpfr_subnormalize(value, direction, MPFR_RNDN);
  return mpfr_get_d(value, MPFR_RNDN);
}

}  // namespace norvale::oracle
