#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "console/text/runs/implementation/implementation.h"

#ifdef NORVALE_TEST_AVX2_BUILT
#include "console/text/runs/implementation/processor_has_avx2.h"
#endif

namespace norvale::runs {
namespace {

// What the build has, as its configure checks and its choice found, slowest
// first: the portable implementation unless another was chosen alone, SSE2,
// NEON or SIMD128 where the target compiler has them, AVX2 last.
std::vector<std::string_view> Built() {
  std::vector<std::string_view> built;
#ifdef NORVALE_TEST_PORTABLE_BUILT
  built.emplace_back("portable");
#endif
#ifdef NORVALE_TEST_SSE2_BUILT
  built.emplace_back("SSE2");
#endif
#ifdef NORVALE_TEST_NEON_BUILT
  built.emplace_back("NEON");
#endif
#ifdef NORVALE_TEST_SIMD128_BUILT
  built.emplace_back("SIMD128");
#endif
#ifdef NORVALE_TEST_AVX2_BUILT
  built.emplace_back("AVX2");
#endif
  return built;
}

// AVX2 is asked for where the build has it beside another.
bool AsksForAvx2() { return Built().size() > 1 && Built().back() == "AVX2"; }

bool ProcessorRunsAvx2() {
#ifdef NORVALE_TEST_AVX2_BUILT
  return ProcessorHasAvx2();
#else
  return false;
#endif
}

// The fastest that needs no asking, or the one built alone.
std::string_view Baseline() {
  const std::vector<std::string_view> built = Built();
  return AsksForAvx2() ? built[built.size() - 2] : built.back();
}

TEST(ChooseImplementation, ListsEveryImplementationTheBuildHasAndTheProcessorRuns) {
  std::vector<std::string_view> expected = Built();
  if (AsksForAvx2() && !ProcessorRunsAvx2()) expected.pop_back();
  std::vector<std::string_view> listed;
  for (const Implementation* implementation : AvailableImplementations())
    listed.emplace_back(implementation->name);
  EXPECT_EQ(listed, expected);
}

// A text shorter than 16 KiB takes the baseline, so that a short question
// never asks the processor nor runs AVX2 code; a longer one the fastest the
// processor runs.
TEST(ChooseImplementation, TakesTheFastestOnlyFor16KiBOfTextOrMore) {
  for (const std::size_t size : {0, 7, 4096, 16383})
    EXPECT_EQ(ImplementationFor(size).name, Baseline()) << size;
  const std::string_view fastest = AvailableImplementations().back()->name;
  for (const std::size_t size : {16384, 1 << 20}) EXPECT_EQ(ImplementationFor(size).name, fastest) << size;
}

}  // namespace
}  // namespace norvale::runs
