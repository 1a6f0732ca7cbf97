#pragma once

#include <cstddef>

namespace norvale::testing {

// How many times operator new, or the program's heap while CountHeapRequest
// stands in its place (ReplacedHeap), has been called in this process: the
// program that links counted_allocations.cpp counts every allocation of its own.
long AllocationsSoFar();

// Memory from std::malloc, counted as an allocation.
void* CountHeapRequest(std::size_t bytes);

}  // namespace norvale::testing
