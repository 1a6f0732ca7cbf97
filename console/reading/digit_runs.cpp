/*
 * Finds the leading digit run with the AVX2 kernel where build and processor both have it,
 * otherwise with SSE2, or in two passes where the build lacks SSE2.
 */
#include "console/reading/digit_runs.h"

#ifdef __SSE2__
#include "console/reading/digit_run_kernels.h"
#include "console/reading/digit_run_variants.h"
#include "console/reading/vector/has_avx2.h"
#include "console/reading/vector/sse2.h"
#endif

namespace norvale {

#ifdef __SSE2__

namespace digit_kernels {

DigitRun DigitRunSse2(std::string_view text, std::span<const ByteRange> digits) {
  return DigitRunOf<vector::Sse2>(text, digits);
}

}  // namespace digit_kernels

DigitRun ScanDigitRun(std::string_view text, std::span<const ByteRange> digits) {
#ifdef NORVALE_AVX2_RUNS
  // Being compiled in is not enough: on a processor without AVX2 the kernel's instructions would
  // fault.
  if (vector::HasAvx2()) return digit_kernels::DigitRunAvx2(text, digits);
#endif
  return digit_kernels::DigitRunSse2(text, digits);
}

#else

// Without SSE2, the run is found first and examined after.
DigitRun ScanDigitRun(std::string_view text, std::span<const ByteRange> digits) {
  // The run is a view into text, so the caller's bytes must outlive it.
  const std::string_view run = text.substr(0, CountInRanges(text, digits));
  return {run, ExamineDigitRun(run)};
}

#endif

}  // namespace norvale
