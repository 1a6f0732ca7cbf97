#include "console/text/runs/implementation/implementation.h"

#include <array>
#include <atomic>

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
// blocks are 1, 2, 4, 8, 16 KiB and on: the fifth block of a long input
// takes AVX2.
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

// Every implementation the build has, slowest first.
constexpr std::array kBuilt = {
    &portable::kImplementation,
#ifdef NORVALE_RUNS_SSE2
    &sse2::kImplementation,
#endif
#ifdef NORVALE_RUNS_AVX2
    &avx2::kImplementation,
#endif
};

}  // namespace

const Implementation& ImplementationFor(std::size_t size) {
  if (size < kLongText) return Baseline();
  // A plain cache, not a guarded static, whose runtime would bring the
  // exception runtime with it: asking twice is harmless.
  static std::atomic<const Implementation*> fastest{nullptr};
  const Implementation* known = fastest.load(std::memory_order_relaxed);
  if (known == nullptr) {
    known = &Fastest();
    fastest.store(known, std::memory_order_relaxed);
  }
  return *known;
}

std::span<const Implementation* const> AvailableImplementations() {
  const std::span<const Implementation* const> built = kBuilt;
#ifdef NORVALE_RUNS_AVX2
  if (!ProcessorHasAvx2()) return built.first(built.size() - 1);  // AVX2 comes last
#endif
  return built;
}

}  // namespace norvale::runs
