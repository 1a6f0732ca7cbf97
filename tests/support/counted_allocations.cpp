// The replaceable allocation functions, counting, over the C library's heap.
// A file of their own, so that no call of them is inlined into code that the
// compiler then judges to free what operator new gave.
#include "tests/support/counted_allocations.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocations{0};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the count

}  // namespace

// Each form is replaced: a sanitizer's runtime has its own of every one.
// NOLINTBEGIN(cppcoreguidelines-no-malloc)
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
#ifdef __cpp_exceptions
  throw std::bad_alloc();
#else
  std::abort();  // as the standard library's own operator new does, built without exceptions
#endif
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t /*size*/) noexcept { std::free(p); }
// NOLINTEND(cppcoreguidelines-no-malloc)

namespace norvale::testing {

long AllocationsSoFar() { return allocations.load(std::memory_order_relaxed); }

void* CountHeapRequest(std::size_t bytes) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(bytes);  // NOLINT(cppcoreguidelines-no-malloc): what the program's heap gives
}

}  // namespace norvale::testing
