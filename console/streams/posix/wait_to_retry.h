#pragma once

namespace norvale {

// After a system call on fd failed with errno set: whether to call again. At
// once after EINTR; after EAGAIN, once poll(2) finds fd ready for events,
// since a descriptor that someone made non-blocking is still ours to wait on.
bool WaitToRetry(int fd, short events);

}  // namespace norvale
