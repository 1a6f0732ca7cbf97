#include "calculation/correctly_rounded.h"

#include <mpfr.h>

#include <array>

namespace norvale {
namespace {

// binary64 in MPFR's terms: 53 bits, exponents from -1073 (the smallest
// subnormal 2^-1074 is 0.1b x 2^-1073) to 1024, for as long as it lives.
class Binary64Range {
 public:
  Binary64Range() {
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
  }
  ~Binary64Range() {
    mpfr_set_emin(saved_emin_);
    mpfr_set_emax(saved_emax_);
  }
  Binary64Range(const Binary64Range&) = delete;
  Binary64Range& operator=(const Binary64Range&) = delete;

 private:
  mpfr_exp_t saved_emin_ = mpfr_get_emin();
  mpfr_exp_t saved_emax_ = mpfr_get_emax();
};

// A double as a 53-bit MPFR number, set exactly. Its limbs are its own, on
// the stack, so a calculation takes no heap for its numbers.
class Binary64 {
 public:
  explicit Binary64(double d) {
    mpfr_custom_init(limbs_.data(), kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_.data());
    mpfr_set_d(value_, d, MPFR_RNDN);
  }
  ~Binary64() = default;  // the limbs go with the object: no mpfr_clear
  Binary64(const Binary64&) = delete;
  Binary64& operator=(const Binary64&) = delete;

  mpfr_ptr get() { return value_; }

 private:
  static constexpr mpfr_prec_t kPrecision = 53;
  std::array<mp_limb_t, (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS> limbs_{};
  mpfr_t value_{};
};

// MPFR rounds correctly within the range; mpfr_subnormalize then rounds
// again as the gradual underflow of a double does, using the first
// rounding's direction to avoid a double rounding.
template <typename Operation>
double Evaluate(Operation operation) {
  const Binary64Range range;
  Binary64 value(0);
  const int direction = operation(value.get());
  mpfr_subnormalize(value.get(), direction, MPFR_RNDN);
  return mpfr_get_d(value.get(), MPFR_RNDN);  // exact
}

using Function = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Operator = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

double Apply(Function function, double r) {
  return Evaluate([&](mpfr_ptr value) { return function(value, Binary64(r).get(), MPFR_RNDN); });
}

double Apply(Operator op, double a, double b) {
  return Evaluate([&](mpfr_ptr value) { return op(value, Binary64(a).get(), Binary64(b).get(), MPFR_RNDN); });
}

}  // namespace

double CorrectlyRoundedCos(double r) { return Apply(mpfr_cos, r); }
double CorrectlyRoundedSin(double r) { return Apply(mpfr_sin, r); }
double CorrectlyRoundedTan(double r) { return Apply(mpfr_tan, r); }
double CorrectlyRoundedProduct(double a, double b) { return Apply(mpfr_mul, a, b); }
double CorrectlyRoundedQuotient(double a, double b) { return Apply(mpfr_div, a, b); }

}  // namespace norvale
