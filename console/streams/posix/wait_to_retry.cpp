/*
 * Sorts a failed call's errno into retry at once, wait in poll first, or give up.
 */
#include "console/streams/posix/wait_to_retry.h"

#include <poll.h>
#include <cerrno>

namespace norvale {

bool WaitToRetry(int fd, short events) {
  const int error = errno;
  if (error == EINTR) return true;
  if (error != EAGAIN && error != EWOULDBLOCK) return false;
  pollfd ready{fd, events, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) {
      // poll has overwritten errno; WriteWhole reports the first error from it.
      errno = error;
      return false;
    }
  }
  return true;
}

}  // namespace norvale
