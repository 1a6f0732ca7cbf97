#include "console/text/runs/implementation/implementation.h"

#include <array>
#include <atomic>

#ifdef NORVALE_RUNS_ASK_FOR_WIDER_VECTORS
#include "console/text/runs/implementation/processor_wider_vectors.h"
#endif

namespace norvale::runs {
namespace {

// Texts shorter than this take the baseline, so that a short question never
// asks the processor nor runs AVX2 or AVX-512 code. Asking takes three cpuid
// instructions, slow in a virtual machine; what AVX2 saves a byte over SSE2
// on two-byte text pays for the asking only on a text of some kilobytes
// (bench/large_inputs.sh with the build of the preset release-without-avx2
// to compare, and bench/startup.sh for the short question). The reader's
// blocks are 1, 2, 4, 8, 16 KiB and on: the fifth block of a long input
// takes AVX2.
constexpr std::size_t kLongText = std::size_t{16} << 10;

// The fastest implementation that every processor of the target runs: the
// instruction sets of the target's baseline (SSE2 on x86-64, NEON on
// AArch64, SIMD128 in a module built with it), or the one the build has.
const Implementation& Baseline() {
#if defined(NORVALE_RUNS_SIMD128)
  return simd128::kImplementation;
#elif defined(NORVALE_RUNS_NEON)
  return neon::kImplementation;
#elif defined(NORVALE_RUNS_SSE2)
  return sse2::kImplementation;
#elif defined(NORVALE_RUNS_PORTABLE)
  return portable::kImplementation;
#elif defined(NORVALE_RUNS_AVX2)
  return avx2::kImplementation;  // built alone, on purpose
#else
  return avx512::kImplementation;  // built alone, on purpose
#endif
}

// AVX-512 where the processor has it and the build too, else AVX2 where
// both have that.
const Implementation& Fastest() {
#ifdef NORVALE_RUNS_ASK_FOR_WIDER_VECTORS
  const WiderVectors wider = ProcessorWiderVectors();
#ifdef NORVALE_RUNS_AVX512
  if (wider == WiderVectors::kAvx512) return avx512::kImplementation;
#endif
#ifdef NORVALE_RUNS_AVX2
  if (wider != WiderVectors::kNone) return avx2::kImplementation;
#endif
#endif
  return Baseline();
}

// Every implementation the build has, slowest first; AVX2 and AVX-512,
// asked for, last.
constexpr std::array kBuilt = {
#ifdef NORVALE_RUNS_PORTABLE
    &portable::kImplementation,
#endif
#ifdef NORVALE_RUNS_SSE2
    &sse2::kImplementation,
#endif
#ifdef NORVALE_RUNS_NEON
    &neon::kImplementation,
#endif
#ifdef NORVALE_RUNS_SIMD128
    &simd128::kImplementation,
#endif
#ifdef NORVALE_RUNS_AVX2
    &avx2::kImplementation,
#endif
#ifdef NORVALE_RUNS_AVX512
    &avx512::kImplementation,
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
#ifdef NORVALE_RUNS_ASK_FOR_WIDER_VECTORS
  // Those the processor lacks, from the end: one without AVX2 lacks AVX-512.
  std::size_t lacking = 0;
  const WiderVectors wider = ProcessorWiderVectors();
#ifdef NORVALE_RUNS_AVX512
  if (wider != WiderVectors::kAvx512) ++lacking;
#endif
#ifdef NORVALE_RUNS_AVX2
  if (wider == WiderVectors::kNone) ++lacking;
#endif
  return built.first(built.size() - lacking);
#else
  return built;
#endif
}

}  // namespace norvale::runs
