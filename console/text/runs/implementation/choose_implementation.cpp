#include "console/text/runs/implementation/implementation.h"

#ifdef NORVALE_RUNS_AVX2
#include "console/text/runs/implementation/processor_has_avx2.h"
#endif

namespace norvale::runs {
namespace {

// Texts shorter than this take the baseline, so that a short question never
// asks the processor nor runs AVX2 code. Asking takes three cpuid
// instructions, slow in a virtual machine; what AVX2 saves a byte over SSE2
// on two-byte text pays for the asking only on a text of some kilobytes
// (bench/large_inputs.sh with the build of the preset release-without-avx2
// to compare, and bench/startup.sh for the short question). The reader's
// blocks are 4, 8, 16 KiB and on: the third block of a long input takes AVX2.
constexpr std::size_t kLongText = std::size_t{16} << 10;

const Implementation& Baseline() {
#ifdef NORVALE_RUNS_SSE2
  return sse2::kImplementation;
#else
  return portable::kImplementation;
#endif
}

const Implementation& Fastest() {
#ifdef NORVALE_RUNS_AVX2
  if (ProcessorHasAvx2()) return avx2::kImplementation;
#endif
  return Baseline();
}

}  // namespace

const Implementation& ImplementationFor(std::size_t size) {
  if (size < kLongText) return Baseline();
  static const Implementation& fastest = Fastest();
  return fastest;
}

std::vector<const Implementation*> AvailableImplementations() {
  std::vector<const Implementation*> all = {&portable::kImplementation};
#ifdef NORVALE_RUNS_SSE2
  all.push_back(&sse2::kImplementation);
#endif
#ifdef NORVALE_RUNS_AVX2
  if (ProcessorHasAvx2()) all.push_back(&avx2::kImplementation);
#endif
  return all;
}

}  // namespace norvale::runs
