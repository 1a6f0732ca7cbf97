#include "console/memory/heap.h"

#include <cstdlib>
#include <utility>

namespace norvale {
namespace {

void* Malloc(std::size_t bytes) {
  return std::malloc(bytes);  // NOLINT(cppcoreguidelines-no-malloc): the heap that fails with nullptr
}

// The test seam, constant-initialised: no guard, nothing run at start-up.
HeapSource& Source() {
  static HeapSource source = Malloc;
  return source;
}

}  // namespace

void* HeapAllocate(std::size_t bytes) { return Source()(bytes); }

void HeapRelease(void* memory) {
  std::free(memory);  // NOLINT(cppcoreguidelines-no-malloc): what Malloc gave
}

HeapSource ReplaceHeapSource(HeapSource source) { return std::exchange(Source(), source); }

}  // namespace norvale
