// ScanDigitRun compiled for AVX2, thirty-two bytes at a time; taken once the
// processor says it has AVX2.
#include "console/reading/digit_run_kernels.h"
#include "console/reading/digit_run_variants.h"
#include "console/reading/vector/avx2.h"

namespace norvale::digit_kernels {

DigitRun DigitRunAvx2(std::string_view text, std::span<const ByteRange> digits) {
  return DigitRunOf<vector::Avx2>(text, digits);
}

}  // namespace norvale::digit_kernels
