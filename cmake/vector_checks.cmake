# Which vector implementations of the runs the target compiler builds: the
# intrinsics each uses, compiled as that implementation is (SSE2 with the
# target's own flags, AVX2 with -mavx2). Decided by the target's compiler, so
# a 32-bit x86 without SSE2 or any other processor builds the portable one
# alone.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([[
#include <emmintrin.h>
int main() {
  const __m128i a = _mm_set1_epi8(1);
  return static_cast<int>(_mm_cvtsi128_si64(_mm_sad_epu8(a, a)) + _mm_movemask_epi8(_mm_cmpeq_epi8(a, a)));
}]] NORVALE_TARGET_HAS_SSE2)
set(CMAKE_REQUIRED_FLAGS -mavx2)
check_cxx_source_compiles([[
#include <immintrin.h>
int main() {
  const __m256i a = _mm256_set1_epi8(1);
  const __m128i low = _mm256_castsi256_si128(_mm256_cmpeq_epi8(a, a));
  return static_cast<int>(_mm_cvtsi128_si64(low) + _mm256_movemask_epi8(a));
}]] NORVALE_TARGET_HAS_AVX2)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_QUIET)

# The loops of the vector implementations start on 32 bytes where the
# compiler can place them so: the AVX2 loop over a word's ASCII blocks ran
# slower with the compiler's own placement, on the same instructions
# (reading_bench LongWord, against a build configured with
# -DNORVALE_ALIGNS_LOOPS=OFF).
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-falign-loops=32 NORVALE_ALIGNS_LOOPS)
if(NORVALE_ALIGNS_LOOPS)
  set(NORVALE_VECTOR_LOOP_ALIGNMENT -falign-loops=32)
endif()
