#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "console/text/runs/implementation/implementation.h"

namespace norvale::runs {
namespace {

// What the build has, as its configure checks and its choice found, slowest
// first: the portable implementation unless another was chosen alone, SSE2,
// NEON or SIMD128 where the target compiler has them, AVX2 and AVX-512 last.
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
#ifdef NORVALE_TEST_AVX512_BUILT
  built.emplace_back("AVX-512");
#endif
  return built;
}

// AVX2 and AVX-512 are asked for where the build has them beside another:
// how many of the last they are.
std::size_t AskedFor() {
  const std::vector<std::string_view> built = Built();
  std::size_t asked = 0;
  while (asked + 1 < built.size() &&
         (built[built.size() - 1 - asked] == "AVX2" || built[built.size() - 1 - asked] == "AVX-512"))
    ++asked;
  return asked;
}

// Whether the processor runs the implementation, by the compiler's own
// survey of the processor, not the program's question to it: the one the
// program needs AVX2 beside AVX-512BW.
bool ProcessorRuns([[maybe_unused]] std::string_view name) {
#if defined(NORVALE_TEST_AVX2_BUILT) || defined(NORVALE_TEST_AVX512_BUILT)
  if (name == "AVX-512") return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("avx512bw");
  if (name == "AVX2") return __builtin_cpu_supports("avx2");
#endif
  return true;
}

// The fastest that needs no asking, or the one built alone.
std::string_view Baseline() {
  const std::vector<std::string_view> built = Built();
  return built[built.size() - 1 - AskedFor()];
}

TEST(ChooseImplementation, ListsEveryImplementationTheBuildHasAndTheProcessorRuns) {
  std::vector<std::string_view> expected = Built();
  for (std::size_t asked = AskedFor(); asked > 0 && !ProcessorRuns(expected.back()); --asked)
    expected.pop_back();
  std::vector<std::string_view> listed;
  for (const Implementation* implementation : AvailableImplementations())
    listed.emplace_back(implementation->name);
  EXPECT_EQ(listed, expected);
}

// A text shorter than 16 KiB takes the baseline, so that a short question
// never asks the processor nor runs AVX2 or AVX-512 code; a longer one the
// fastest the processor runs.
TEST(ChooseImplementation, TakesTheFastestOnlyFor16KiBOfTextOrMore) {
  for (const std::size_t size : {0, 7, 4096, 16383})
    EXPECT_EQ(ImplementationFor(size).name, Baseline()) << size;
  const std::string_view fastest = AvailableImplementations().back()->name;
  for (const std::size_t size : {16384, 1 << 20}) EXPECT_EQ(ImplementationFor(size).name, fastest) << size;
}

}  // namespace
}  // namespace norvale::runs
