#pragma once

#include <cstddef>

#include "console/memory/heap.h"

namespace norvale::testing {

// Puts source in the place of the program's heap for the life of the object.
class ReplacedHeap {
 public:
  explicit ReplacedHeap(HeapSource source) : replaced_(ReplaceHeapSource(source)) {}
  ~ReplacedHeap() { ReplaceHeapSource(replaced_); }
  ReplacedHeap(const ReplacedHeap&) = delete;
  ReplacedHeap& operator=(const ReplacedHeap&) = delete;

 private:
  HeapSource replaced_;
};

// How many requests RefuseEveryRequest has refused in this process.
inline long& RefusedRequests() {
  static long refused = 0;
  return refused;
}

// A heap with nothing left to give.
inline void* RefuseEveryRequest(std::size_t /*bytes*/) {
  ++RefusedRequests();
  return nullptr;
}

}  // namespace norvale::testing
