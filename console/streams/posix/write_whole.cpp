#include "console/streams/posix/write_whole.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/streams/posix/wait_to_retry.h"

namespace norvale {

WriteResult WriteWhole(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && WaitToRetry(fd, POLLOUT)) {
      continue;  // interrupted, or a non-blocking output that is full for now
    } else {
      // write(2) taking nothing from a non-empty request is a failure too.
      return {written, n < 0 ? errno : EIO};
    }
  }
  return {written, 0};
}

}  // namespace norvale
