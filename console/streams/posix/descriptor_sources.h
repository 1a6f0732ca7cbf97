#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "console/memory/heap_ptr.h"
#include "console/streams/byte_source.h"
#include "console/streams/peeking_source.h"

namespace norvale {

// The fastest source a descriptor allows without taking from it more than
// the reading uses, chosen by fstat(2): blocks from a regular file, a look at
// a pipe or a stream socket without consuming it, otherwise one byte per
// read(2). A descriptor that is not open reads as an empty input
// (OpenNoInput). No block is larger than block_limit. Null only where the
// heap cannot hold the source.
HeapPtr<ByteSource> OpenDescriptorSource(int fd, std::size_t block_limit = SIZE_MAX);

// The kinds OpenDescriptorSource chooses from. Each returns nullptr where fd
// does not allow that kind, or the heap cannot hold it.
HeapPtr<ByteSource> OpenFileSource(int fd, std::size_t block_limit);
HeapPtr<PeekStrategy> OpenPipePeek(int fd);
HeapPtr<PeekStrategy> OpenSocketPeek(int fd);
HeapPtr<ByteSource> OpenSingleByteSource(int fd);

// read(2), again after EINTR, and after waiting when fd is non-blocking.
ssize_t ReadWaiting(int fd, std::span<unsigned char> into);

// One byte by read(2), the way every kind can fall back to.
BlockRead ReadOneByte(int fd, std::span<unsigned char> block);

// What read(2) or recv(2) answered, as a BlockRead.
BlockRead AnswerOf(ssize_t result);

// Takes count bytes that are known to be waiting in fd, through scratch.
void Discard(int fd, std::size_t count, std::span<unsigned char> scratch);

}  // namespace norvale
