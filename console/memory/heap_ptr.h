#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "console/memory/heap.h"

namespace norvale {

// Ends the life of what NewOnHeap or BytesOnHeap made and gives its memory
// back. It keeps the address the heap gave, which a pointer to a base class
// need not be.
class HeapDelete {
 public:
  HeapDelete() = default;
  explicit HeapDelete(void* memory) : memory_(memory) {}

  template <class T>
  void operator()(T* object) const {
    std::destroy_at(object);
    HeapRelease(memory_);
  }

 private:
  void* memory_ = nullptr;
};

// The single owner of an object or a block of bytes on the heap; empty where
// the heap could not give the memory.
template <class T>
using HeapPtr = std::unique_ptr<T, HeapDelete>;

template <class T, class... Arguments>
HeapPtr<T> NewOnHeap(Arguments&&... arguments) {
  static_assert(alignof(T) <= alignof(std::max_align_t), "the heap aligns no further");
  void* memory = HeapAllocate(sizeof(T));
  if (memory == nullptr) return nullptr;
  return HeapPtr<T>(std::construct_at(static_cast<T*>(memory), std::forward<Arguments>(arguments)...),
                    HeapDelete(memory));
}

// Bytes of a count known only when the program runs.
using HeapBytes = HeapPtr<unsigned char[]>;  // NOLINT(modernize-avoid-c-arrays): see above

// count bytes, left uninitialised.
inline HeapBytes BytesOnHeap(std::size_t count) {
  void* memory = HeapAllocate(count);
  return {static_cast<unsigned char*>(memory), HeapDelete(memory)};
}

}  // namespace norvale
