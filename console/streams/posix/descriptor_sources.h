#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "console/streams/byte_source.h"
#include "console/streams/peeking_source.h"

namespace norvale {

// The fastest source a descriptor allows without taking from it more than
// the reading uses: blocks from a regular file, a look at a pipe or a stream
// socket without consuming it, otherwise one byte per read(2). No block is
// larger than block_limit.
std::unique_ptr<ByteSource> OpenDescriptorSource(int fd, std::size_t block_limit = SIZE_MAX);

// The kinds OpenDescriptorSource chooses from. Each returns nullptr where fd
// does not allow that kind.
std::unique_ptr<ByteSource> OpenFileSource(int fd, std::size_t block_limit);
std::unique_ptr<PeekStrategy> OpenPipePeek(int fd);
std::unique_ptr<PeekStrategy> OpenSocketPeek(int fd);
std::unique_ptr<ByteSource> OpenSingleByteSource(int fd);

// read(2), again after EINTR, and after waiting when fd is non-blocking.
ssize_t ReadWaiting(int fd, std::span<unsigned char> into);

// One byte by read(2), the way every kind can fall back to.
BlockRead ReadOneByte(int fd, std::span<unsigned char> block);

// What read(2) or recv(2) answered, as a BlockRead.
BlockRead AnswerOf(ssize_t result);

// Takes count bytes that are known to be waiting in fd, through scratch.
void Discard(int fd, std::size_t count, std::span<unsigned char> scratch);

}  // namespace norvale
