#include "console/numbers/scale_by_power_of_two.h"

#include <algorithm>
#include <cmath>

namespace norvale {
namespace {

// A finite non-zero double lies in [2^-1074, 2^1024), so any scale beyond
// +-2200 already overflows or rounds to zero: clamping there changes no
// result and fits the exponent into an int on every platform.
constexpr std::int64_t kSaturatingScale = 2200;

}  // namespace

// scalbn rounds once, to nearest with ties to even (only subnormal results round).
double ScaleByPowerOfTwo(double f, std::int64_t n) {
  return std::scalbn(f, static_cast<int>(std::clamp(n, -kSaturatingScale, kSaturatingScale)));
}

}  // namespace norvale
