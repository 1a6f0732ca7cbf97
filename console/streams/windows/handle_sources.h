#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/memory/heap_ptr.h"
#include "console/streams/byte_source.h"
#include "console/streams/peeking_source.h"

namespace norvale {

// The fastest source a handle allows without taking from it more than the
// reading uses, chosen by GetFileType: blocks from a disk file, a look at a
// pipe without consuming it, UTF-16 from a console turned into UTF-8,
// otherwise one byte per ReadFile. No handle at all reads as an empty input
// (OpenNoInput). No block is larger than block_limit. Null only where the
// heap cannot hold the source.
HeapPtr<ByteSource> OpenHandleSource(HANDLE handle, std::size_t block_limit = SIZE_MAX);

// The kinds OpenHandleSource chooses from. Each returns nullptr where the
// handle does not allow that kind, or the heap cannot hold it.
HeapPtr<ByteSource> OpenFileSource(HANDLE file, std::size_t block_limit);
HeapPtr<PeekStrategy> OpenPipePeek(HANDLE pipe);
HeapPtr<ByteSource> OpenConsoleSource(HANDLE console);
HeapPtr<ByteSource> OpenSingleByteSource(HANDLE handle);

// ReadFile into as much of into as it gives. The end of a file or of a pipe
// is the end; a message-mode pipe's ERROR_MORE_DATA is bytes, not an error.
BlockRead ReadHandle(HANDLE handle, std::span<unsigned char> into);

// One byte by ReadFile, the way every kind can fall back to.
BlockRead ReadOneByte(HANDLE handle, std::span<unsigned char> block);

// Takes count bytes that are known to be waiting in handle, through scratch.
void Discard(HANDLE handle, std::size_t count, std::span<unsigned char> scratch);

}  // namespace norvale
