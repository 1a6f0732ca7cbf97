#include "console/text/runs/implementation/processor_has_avx2.h"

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
bool ProcessorHasAvx2() {
  constexpr unsigned long long kSseAndAvxStates = 0x6;
  if (__get_cpuid_max(0, nullptr) < 7) return false;
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  __cpuid(1, a, b, c, d);
  if ((c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0) return false;
  if ((SavedStates() & kSseAndAvxStates) != kSseAndAvxStates) return false;
  __cpuid_count(7, 0, a, b, c, d);
  return (b & bit_AVX2) != 0;
}

}  // namespace norvale::runs
