#pragma once

#include <sys/types.h>

#include <cstddef>
#include <memory>
#include <span>

#include "console/byte_source.h"

namespace norvale {

// The kinds of source OpenByteSource chooses from. Each Open returns nullptr
// where fd does not allow that kind.
std::unique_ptr<ByteSource> OpenFileSource(int fd, std::size_t block_limit);
std::unique_ptr<ByteSource> OpenPipeSource(int fd, std::size_t block_limit);
std::unique_ptr<ByteSource> OpenSocketSource(int fd, std::size_t block_limit);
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
