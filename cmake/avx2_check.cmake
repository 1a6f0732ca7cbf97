# Whether the target compiler builds the AVX2 scanning paths: the intrinsics
# they use, compiled with -mavx2. Decided by the target's compiler, so a
# 32-bit x86 or any other processor builds the portable paths.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -mavx2)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([[
#include <immintrin.h>
int main() {
  const __m256i a = _mm256_set1_epi8(1);
  const __m128i low = _mm256_castsi256_si128(_mm256_cmpeq_epi8(a, a));
  return static_cast<int>(_mm_cvtsi128_si64(low) + _mm256_movemask_epi8(a));
}]] NORVALE_TARGET_HAS_AVX2)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)
