#pragma once

#include <string_view>

#include "console/memory/heap_ptr.h"
#include "console/streams/memory_source.h"

namespace norvale {

// Standard input that is not there at all: descriptor 0 closed, or no
// standard input handle, as for a process started detached. It reads as an
// empty input, not as a failed one: nothing was given to read and no stream
// reported an error, and the user sees the same dialogue either way. Null
// where the heap cannot hold it.
inline HeapPtr<ByteSource> OpenNoInput() { return NewOnHeap<MemorySource>(std::string_view{}); }

}  // namespace norvale
