#pragma once

#include <cstdint>

namespace norvale {

// The double nearest to f x 2^n, for every n of the 64-bit range: infinity of
// f's sign beyond the largest double, zero of f's sign below half the smallest
// subnormal. Zeros, infinities and NaN come back as they are.
double ScaleByPowerOfTwo(double f, std::int64_t n);

}  // namespace norvale
