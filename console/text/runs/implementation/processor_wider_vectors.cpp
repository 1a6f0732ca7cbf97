#include "console/text/runs/implementation/processor_wider_vectors.h"

#include <cpuid.h>
#include <immintrin.h>

namespace norvale::runs {
namespace {

// The register states the system saves on a switch (XCR0).
[[gnu::target("xsave")]] unsigned long long SavedStates() { return _xgetbv(0); }

}  // namespace

// cpuid itself, not __builtin_cpu_supports: that one links libgcc's
// processor survey, which runs at every start and costs a short question
// many cpuid instructions (bench/startup.sh).
WiderVectors ProcessorWiderVectors() {
  constexpr unsigned long long kSseAndAvxStates = 0x6;
  // AVX-512's mask registers and the upper halves and upper sixteen of its
  // vector registers.
  constexpr unsigned long long kAvx512States = 0xE0;
  constexpr unsigned kAvx512BW = bit_AVX512F | bit_AVX512BW;
  if (__get_cpuid_max(0, nullptr) < 7) return WiderVectors::kNone;
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  __cpuid(1, a, b, c, d);
  if ((c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0) return WiderVectors::kNone;
  const unsigned long long saved = SavedStates();
  if ((saved & kSseAndAvxStates) != kSseAndAvxStates) return WiderVectors::kNone;
  __cpuid_count(7, 0, a, b, c, d);
  if ((b & bit_AVX2) == 0) return WiderVectors::kNone;
  const bool avx512 = (b & kAvx512BW) == kAvx512BW && (saved & kAvx512States) == kAvx512States;
  return avx512 ? WiderVectors::kAvx512 : WiderVectors::kAvx2;
}

}  // namespace norvale::runs
