// What the sources share: reading that waits out EINTR and a non-blocking
// descriptor, and taking bytes known to be waiting.
#include <poll.h>
#include <unistd.h>

#include <algorithm>

#include "console/streams/posix/descriptor_sources.h"
#include "console/streams/posix/wait_to_retry.h"

namespace norvale {

ssize_t ReadWaiting(int fd, std::span<unsigned char> into) {
  for (;;) {
    const ssize_t n = ::read(fd, into.data(), into.size());
    if (n >= 0 || !WaitToRetry(fd, POLLIN)) return n;
  }
}

BlockRead AnswerOf(ssize_t result) {
  if (result > 0) return {BlockRead::Kind::bytes, static_cast<std::size_t>(result)};
  if (result == 0) return {BlockRead::Kind::end};
  return {BlockRead::Kind::error};
}

BlockRead ReadOneByte(int fd, std::span<unsigned char> block) {
  return AnswerOf(ReadWaiting(fd, block.first(1)));
}

void Discard(int fd, std::size_t count, std::span<unsigned char> scratch) {
  while (count > 0) {
    const ssize_t n = ReadWaiting(fd, scratch.first(std::min(count, scratch.size())));
    if (n <= 0) return;  // someone else took them
    count -= static_cast<std::size_t>(n);
  }
}

}  // namespace norvale
