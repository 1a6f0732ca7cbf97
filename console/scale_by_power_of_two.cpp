#include "console/scale_by_power_of_two.h"

#include <cmath>

namespace norvale {

static_assert(sizeof(long) == sizeof(std::int64_t), "scalbln must take every 64-bit exponent");

// scalbln rounds once, to nearest with ties to even (only subnormal results
// round), and saturates exponents far beyond the range of doubles.
double ScaleByPowerOfTwo(double f, std::int64_t n) { return std::scalbln(f, static_cast<long>(n)); }

}  // namespace norvale
