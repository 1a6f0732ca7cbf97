// A stream socket is looked at without being consumed: recv(2) with MSG_PEEK.
// Where the system has no such sockets (WASI), it is read one byte at a time.
#include "console/streams/posix/descriptor_sources.h"

#ifdef NORVALE_HAVE_SOCKET_PEEK
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "console/streams/posix/wait_to_retry.h"
#endif

namespace norvale {

#ifdef NORVALE_HAVE_SOCKET_PEEK
namespace {

class SocketPeek final : public PeekStrategy {
 public:
  explicit SocketPeek(int fd) : fd_(fd) {}

  Peek Look(std::span<unsigned char> block) override {
    const ssize_t n = PeekWaiting(block);
    const bool refused = n < 0 && (errno == EOPNOTSUPP || errno == EINVAL);
    return {AnswerOf(n), 0, refused};
  }

  void Take(std::size_t count, std::span<unsigned char> scratch) override { Discard(fd_, count, scratch); }

  BlockRead ReadOneByte(std::span<unsigned char> block) override { return norvale::ReadOneByte(fd_, block); }

 private:
  // Waits out EINTR and a non-blocking socket, as ReadWaiting does.
  [[nodiscard]] ssize_t PeekWaiting(std::span<unsigned char> block) const {
    for (;;) {
      const ssize_t n = ::recv(fd_, block.data(), block.size(), MSG_PEEK);
      if (n >= 0 || !WaitToRetry(fd_, POLLIN)) return n;
    }
  }

  int fd_;
};

bool IntOption(int fd, int name, int& value) {
  socklen_t size = sizeof value;
  return ::getsockopt(fd, SOL_SOCKET, name, &value, &size) == 0;
}

// A peek shows the next bytes only on a stream socket, and only when no peek
// offset is set; a low-water mark above one byte would make it wait for more
// than the reading may need.
bool PeekShowsWhatReadTakes(int fd) {
  int type = 0;
  int low_water = 0;
  if (!IntOption(fd, SO_TYPE, type) || type != SOCK_STREAM) return false;
  if (!IntOption(fd, SO_RCVLOWAT, low_water) || low_water > 1) return false;
#ifdef SO_PEEK_OFF
  int peek_offset = -1;
  return !IntOption(fd, SO_PEEK_OFF, peek_offset) || peek_offset < 0;
#else
  return true;
#endif
}

}  // namespace

HeapPtr<PeekStrategy> OpenSocketPeek(int fd) {
  if (!PeekShowsWhatReadTakes(fd)) return nullptr;
  return NewOnHeap<SocketPeek>(fd);
}
#else
HeapPtr<PeekStrategy> OpenSocketPeek(int /*fd*/) { return nullptr; }
#endif

}  // namespace norvale
