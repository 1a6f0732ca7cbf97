// A stream socket is looked at without being consumed: recv(2) with MSG_PEEK.
// The bytes a block held are taken only once the reader has used them, so at
// the end the socket holds exactly what the reading did not use.
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "console/descriptor_sources.h"
#include "console/wait_to_retry.h"

namespace norvale {
namespace {

class SocketSource final : public ByteSource {
 public:
  SocketSource(int fd, std::size_t block_limit) : fd_(fd), block_limit_(block_limit) {}

  BlockRead Read(std::span<unsigned char> block) override {
    // A block is asked for only once the last one has been used up.
    Discard(fd_, in_socket_, block);
    in_socket_ = 0;
    if (one_byte_at_a_time_) return ReadOneByte(fd_, block);
    ssize_t n;
    do {
      n = ::recv(fd_, block.data(), std::min(block.size(), block_limit_), MSG_PEEK);
    } while (n < 0 && WaitToRetry(fd_, POLLIN));
    if (n < 0 && (errno == EOPNOTSUPP || errno == EINVAL)) {
      one_byte_at_a_time_ = true;
      return ReadOneByte(fd_, block);
    }
    if (n > 0) {
      in_socket_ = static_cast<std::size_t>(n);
    }
    return AnswerOf(n);
  }

  void GiveBack(std::size_t unused) override {
    std::array<unsigned char, 4096> scratch;
    Discard(fd_, in_socket_ - unused, scratch);
    in_socket_ = 0;
  }

 private:
  int fd_;
  std::size_t block_limit_;
  std::size_t in_socket_ = 0;  // bytes of the last block, still waiting in the socket
  bool one_byte_at_a_time_ = false;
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
  if (IntOption(fd, SO_PEEK_OFF, peek_offset) && peek_offset >= 0) return false;
#endif
  return true;
}

}  // namespace

std::unique_ptr<ByteSource> OpenSocketSource(int fd, std::size_t block_limit) {
  if (!PeekShowsWhatReadTakes(fd)) return nullptr;
  return std::make_unique<SocketSource>(fd, block_limit);
}

}  // namespace norvale
