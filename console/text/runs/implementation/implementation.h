#pragma once

#include <cstddef>
#include <span>

#include "console/text/runs/byte_ranges.h"
#include "console/text/runs/character_runs.h"
#include "console/text/runs/digit_runs.h"

namespace norvale::runs {

// Where a run of digits ends, and what it holds.
struct DigitRunEnd {
  std::size_t length = 0;
  DigitRunFacts facts;
};

// One implementation of the runs, each in a namespace and folder of its own:
// portable/ for any processor; sse2/, avx2/ and avx512/, neon/ and simd128/
// where the target compiler has them.
// The functions take bare pointers and sizes, so that code built for an
// instruction set calls no shared inline function that the linker might
// then keep for callers on any processor.
struct Implementation {
  const char* name;
  CharacterRun (*blank_run)(const char* text, std::size_t size);
  CharacterRun (*non_blank_run)(const char* text, std::size_t size);
  // At most kMostRanges ranges.
  DigitRunEnd (*digit_run)(const char* text, std::size_t size, const ByteRange* ranges,
                           std::size_t range_count);
  std::size_t (*count_in_ranges)(const char* text, std::size_t size, const ByteRange* ranges,
                                 std::size_t range_count);
};

// Each initialised with constants: the names and addresses of functions.
// NOLINTBEGIN(bugprone-dynamic-static-initializers): which clang-tidy,
// parsing for wasm32, doubts of a function's address
namespace portable {
extern const Implementation kImplementation;
}
namespace sse2 {
extern const Implementation kImplementation;
}
namespace avx2 {
extern const Implementation kImplementation;
}
namespace avx512 {
extern const Implementation kImplementation;
}
namespace neon {
extern const Implementation kImplementation;
}
namespace simd128 {
extern const Implementation kImplementation;
}
// NOLINTEND(bugprone-dynamic-static-initializers)

// The implementation for a text of size bytes. The one place that chooses.
const Implementation& ImplementationFor(std::size_t size);

// Every implementation the build has and the processor runs, slowest first,
// so that the tests and benchmarks hold each to the same rules.
std::span<const Implementation* const> AvailableImplementations();

}  // namespace norvale::runs
