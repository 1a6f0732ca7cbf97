#pragma once

// The two things each platform gives the portable program; CMake picks the
// file that defines them.

#include <cstddef>
#include <string_view>

#include "console/memory/heap_ptr.h"
#include "console/streams/byte_source.h"

namespace norvale {

// Standard input as the fastest source that takes no more from it than the
// reading uses. A missing input reads as an empty one, an unusable one as
// failed; null only where the heap cannot hold the source.
HeapPtr<ByteSource> OpenStandardInput();

struct WriteResult {
  std::size_t written;  // bytes the output took
  int error;            // the system's error code, 0 when every byte went out
};

// Hands bytes to standard output in one request, continuing a partial write.
// A failure is only reported: the program goes on.
WriteResult WriteStandardOutput(std::string_view bytes);

}  // namespace norvale
