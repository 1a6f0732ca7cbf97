# Which vector implementations of the runs the target compiler builds: the
# intrinsics each uses, compiled as that implementation is (SSE2 and NEON
# with the target's own flags, AVX2 with -mavx2, AVX-512BW with -mavx512bw,
# SIMD128 with -msimd128).
# Decided by the target's compiler, so a 32-bit x86 without SSE2, a 32-bit
# ARM whose baseline lacks NEON, or any other processor builds the portable
# one alone.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles([[
#include <emmintrin.h>
int main() {
  const __m128i a = _mm_set1_epi8(1);
  return static_cast<int>(_mm_cvtsi128_si64(_mm_sad_epu8(a, a)) + _mm_movemask_epi8(_mm_cmpeq_epi8(a, a)));
}]] NORVALE_TARGET_HAS_SSE2)
check_cxx_source_compiles([[
#include <arm_neon.h>
int main() {
  const uint8x16_t a = vdupq_n_u8(1);
  const uint8x16_t shifted = vshlq_u8(a, vcombine_s8(vcreate_s8(1), vcreate_s8(2)));
  return static_cast<int>(vaddlvq_u8(vceqq_u8(a, a)) + vaddv_u8(vget_low_u8(shifted)));
}]] NORVALE_TARGET_HAS_NEON)
set(CMAKE_REQUIRED_FLAGS -mavx2)
check_cxx_source_compiles([[
#include <immintrin.h>
int main() {
  const __m256i a = _mm256_set1_epi8(1);
  const __m128i low = _mm256_castsi256_si128(_mm256_cmpeq_epi8(a, a));
  return static_cast<int>(_mm_cvtsi128_si64(low) + _mm256_movemask_epi8(a));
}]] NORVALE_TARGET_HAS_AVX2)
set(CMAKE_REQUIRED_FLAGS -mavx512bw)
check_cxx_source_compiles([[
#include <immintrin.h>
int main() {
  const __m512i a = _mm512_movm_epi8(_mm512_cmpeq_epi8_mask(_mm512_set1_epi8(1), _mm512_setzero_si512()));
  const __m512i sums = _mm512_sad_epu8(_mm512_shuffle_epi8(a, a), _mm512_setzero_si512());
  return static_cast<int>(_mm_cvtsi128_si64(_mm512_castsi512_si128(sums)) + static_cast<long long>(_mm512_movepi8_mask(a)));
}]] NORVALE_TARGET_HAS_AVX512)
unset(CMAKE_REQUIRED_FLAGS)
set(CMAKE_REQUIRED_FLAGS -msimd128)
check_cxx_source_compiles([[
#include <wasm_simd128.h>
int main() {
  const v128_t a = wasm_u8x16_splat(1);
  const v128_t sums = wasm_u32x4_extadd_pairwise_u16x8(wasm_u16x8_extadd_pairwise_u8x16(a));
  return wasm_i8x16_bitmask(wasm_u8x16_le(a, a)) + static_cast<int>(wasm_u32x4_extract_lane(sums, 0));
}]] NORVALE_TARGET_HAS_SIMD128)
unset(CMAKE_REQUIRED_FLAGS)

# AVX2 code keeps 32-byte values on the stack when it runs short of
# registers, AVX-512 code 64-byte ones. A compiler that can align the stack
# to 32 bytes (it takes -mpreferred-stack-boundary=5) aligns their slots
# itself, to 64 as well. One that cannot, as for Windows, whose unwinding
# keeps the stack at 16 bytes, may still move them with aligned
# instructions, which fault on a slot 16 bytes off: there the assembler
# turns aligned vector moves into unaligned ones, and each instruction set
# is taken only if a program built so keeps such values on a stack off by
# every multiple of 16 bytes and runs here (under the target's emulator when
# cross-compiling).
include(CheckCXXCompilerFlag)
set(NORVALE_AVX2_OPTIONS -mavx2)
set(NORVALE_AVX512_OPTIONS -mavx512bw)
check_cxx_compiler_flag(-Wa,-muse-unaligned-vector-move NORVALE_ASSEMBLER_UNALIGNS_VECTOR_MOVES)
# isa: AVX2 or AVX512; sets NORVALE_${isa}_STACK_IS_SAFE and, where the
# assembler unaligns vector moves, adds its option to NORVALE_${isa}_OPTIONS.
function(norvale_check_on_misaligned_stack isa)
  if(isa STREQUAL "AVX512")
    set(name AVX-512BW)
    set(bytes 64)
  else()
    set(name AVX2)
    set(bytes 32)
  endif()
  set(options ${NORVALE_${isa}_OPTIONS})
  if(NORVALE_ASSEMBLER_UNALIGNS_VECTOR_MOVES)
    list(APPEND options -Wa,-muse-unaligned-vector-move)
    set(NORVALE_${isa}_OPTIONS ${options} PARENT_SCOPE)
  endif()
  if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(STATUS "norvale: ${name} left out: no program of the target runs here to check its stack")
    return()
  endif()
  try_run(NORVALE_${isa}_ON_MISALIGNED_STACK_RUN NORVALE_${isa}_ON_MISALIGNED_STACK_BUILT
          SOURCE_FROM_CONTENT misaligned_stack.cpp [=[
#include <immintrin.h>

#include <cstddef>

#ifdef NORVALE_CHECK_AVX512
using Wide = __m512i;
constexpr std::size_t kWide = 64;
bool Runs() { return __builtin_cpu_supports("avx512bw"); }
[[gnu::always_inline]] inline Wide Splat(char c) { return _mm512_set1_epi8(c); }
[[gnu::always_inline]] inline bool Same(Wide a, Wide b) { return ~_mm512_cmpeq_epi8_mask(a, b) == 0; }
#else
using Wide = __m256i;
constexpr std::size_t kWide = 32;
bool Runs() { return __builtin_cpu_supports("avx2"); }
[[gnu::always_inline]] inline Wide Splat(char c) { return _mm256_set1_epi8(c); }
[[gnu::always_inline]] inline bool Same(Wide a, Wide b) {
  return _mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)) == -1;
}
#endif

// Unknown to the optimiser, so no vector register outlives a call to it.
[[gnu::noipa]] void Elsewhere() {}

// A vector value live across a call waits on the stack.
[[gnu::noipa]] bool KeptAcrossCall(char seed) {
  Wide value = Splat(seed);
  asm volatile("" : "+v"(value));
  Elsewhere();
  return Same(value, Splat(seed));
}

[[gnu::noipa]] bool KeptBelow(std::size_t bytes) {
  volatile char* below = static_cast<char*>(__builtin_alloca(bytes));
  below[0] = 1;
  return KeptAcrossCall(below[0]);
}

int main() {
  constexpr int kNotRun = 77;
  if (!Runs()) return kNotRun;
  // 16 bytes apart, so that the calls find their stack off the vector's
  // size by every multiple of 16.
  for (volatile std::size_t bytes = 16; bytes <= kWide; bytes += 16) {
    if (!KeptBelow(bytes)) return 1;
  }
  return 0;
}]=]
          COMPILE_DEFINITIONS ${options} -DNORVALE_CHECK_${isa})
  set(run ${NORVALE_${isa}_ON_MISALIGNED_STACK_RUN})
  if(NOT NORVALE_${isa}_ON_MISALIGNED_STACK_BUILT)
    message(STATUS "norvale: ${name} left out: the check of its stack does not build")
  elseif(run STREQUAL "77")  # kNotRun
    message(STATUS "norvale: ${name} left out: this processor lacks it, so its stack cannot be checked here")
  elseif(NOT run STREQUAL "0")
    message(STATUS "norvale: ${name} left out: ${bytes}-byte values on a misaligned stack fail (${run})")
  else()
    list(JOIN options " " joined)
    message(STATUS "norvale: ${name} with ${joined}: ${bytes}-byte values on a misaligned stack run here")
    set(NORVALE_${isa}_STACK_IS_SAFE ON PARENT_SCOPE)
  endif()
endfunction()
check_cxx_compiler_flag(-mpreferred-stack-boundary=5 NORVALE_STACK_ALIGNS_TO_32)
foreach(isa IN ITEMS AVX2 AVX512)
  set(NORVALE_${isa}_STACK_IS_SAFE OFF)
  if(NOT NORVALE_TARGET_HAS_${isa})
    continue()
  elseif(NORVALE_STACK_ALIGNS_TO_32)
    set(NORVALE_${isa}_STACK_IS_SAFE ON)
  else()
    norvale_check_on_misaligned_stack(${isa})
  endif()
endforeach()
unset(CMAKE_REQUIRED_QUIET)

# The compiler's own vectorising, loops and straight-line code, left out of
# the portable implementation where the compiler takes the options.
set(NORVALE_SCALAR_OPTIONS)
foreach(option -fno-tree-vectorize -fno-tree-slp-vectorize)
  string(MAKE_C_IDENTIFIER "NORVALE_HAS${option}" known)
  check_cxx_compiler_flag(${option} ${known})
  if(${known})
    list(APPEND NORVALE_SCALAR_OPTIONS ${option})
  endif()
endforeach()

# The loops of the vector implementations start on 32 bytes where the
# compiler can place them so: the AVX2 loop over a word's ASCII blocks ran
# slower with the compiler's own placement, on the same instructions
# (reading_bench LongWord, against a build configured with
# -DNORVALE_ALIGNS_LOOPS=OFF).
check_cxx_compiler_flag(-falign-loops=32 NORVALE_ALIGNS_LOOPS)
if(NORVALE_ALIGNS_LOOPS)
  set(NORVALE_VECTOR_LOOP_ALIGNMENT -falign-loops=32)
endif()
