#pragma once

#include <cstddef>

namespace norvale {

// Memory the program takes from the heap, never through operator new: a
// request the heap cannot meet gives nullptr, which the caller handles, and
// no exception runtime is linked for it.
void* HeapAllocate(std::size_t bytes);
void HeapRelease(void* memory);

// Where HeapAllocate takes memory from: std::malloc, unless a test puts in
// its place a function that counts or refuses requests (what it gives,
// HeapRelease gives back to std::free). Returns the one it replaces.
using HeapSource = void* (*)(std::size_t bytes);
HeapSource ReplaceHeapSource(HeapSource source);

}  // namespace norvale
