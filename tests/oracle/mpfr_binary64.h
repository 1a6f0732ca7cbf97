#pragma once

#include <mpfr.h>

namespace norvale::oracle {

// MPFR set up as an IEEE double: 53 bits, exponents from -1073 to 1024, so
// that a result rounded once by MPFR and then by mpfr_subnormalize is the
// nearest double, ties to even, gradual underflow included.
class Binary64Scope {
 public:
  Binary64Scope();
  ~Binary64Scope();
  Binary64Scope(const Binary64Scope&) = delete;
  Binary64Scope& operator=(const Binary64Scope&) = delete;

 private:
  mpfr_exp_t saved_emin_;
  mpfr_exp_t saved_emax_;
};

// The double that an MPFR number of 53 bits holds after the subnormal rounding.
double ToDouble(mpfr_t value, int direction);

}  // namespace norvale::oracle
