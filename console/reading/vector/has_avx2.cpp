/*
 * Asks the processor about AVX2 once and keeps the answer for later calls.
 */
#include "console/reading/vector/has_avx2.h"

namespace norvale::vector {

bool HasAvx2() {
#ifdef NORVALE_AVX2_RUNS
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
#else
  return false;
#endif
}

}  // namespace norvale::vector
