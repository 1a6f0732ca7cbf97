#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "console/text/runs/implementation/implementation.h"

#ifdef NORVALE_TEST_AVX2_BUILT
#include "console/text/runs/implementation/processor_has_avx2.h"
#endif

namespace norvale::runs {
namespace {

// What the build has, as its configure checks found: the portable
// implementation always, SSE2 and AVX2 where the target compiler has them.
std::string_view Baseline() {
#ifdef NORVALE_TEST_SSE2_BUILT
  return "SSE2";
#else
  return "portable";
#endif
}

TEST(ChooseImplementation, ListsEveryImplementationTheBuildHasAndTheProcessorRuns) {
  std::vector<std::string_view> expected = {"portable"};
  if (Baseline() != "portable") expected.emplace_back(Baseline());
#ifdef NORVALE_TEST_AVX2_BUILT
  if (ProcessorHasAvx2()) expected.emplace_back("AVX2");
#endif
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
