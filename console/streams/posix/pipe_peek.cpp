// A pipe is looked at without being consumed: tee(2) copies the bytes waiting
// in it into a private pipe, and the reader gets that copy; the bytes used
// are then spliced into /dev/null, without another copy. tee and splice are
// Linux's; elsewhere, and wherever tee is refused, the pipe is read one byte
// at a time.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "console/streams/posix/descriptor_sources.h"
#include "console/streams/posix/wait_to_retry.h"

namespace norvale {

#ifdef NORVALE_HAVE_TEE
namespace {

class PipePeek final : public PeekStrategy {
 public:
  PipePeek(int fd, int copy_read, int copy_write)
      : fd_(fd),
        copy_read_(copy_read),
        copy_write_(copy_write),
        null_(::open("/dev/null", O_WRONLY | O_CLOEXEC)) {}
  ~PipePeek() override {
    ::close(copy_read_);
    ::close(copy_write_);
    if (null_ >= 0) ::close(null_);
  }
  PipePeek(const PipePeek&) = delete;
  PipePeek& operator=(const PipePeek&) = delete;

  Peek Look(std::span<unsigned char> block) override {
    for (;;) {
      const ssize_t n = ::tee(fd_, copy_write_, block.size(), 0);
      if (n > 0 && TakeCopy(block.first(static_cast<std::size_t>(n)))) {
        return {{BlockRead::Kind::bytes, static_cast<std::size_t>(n)}};
      }
      if (n == 0) return {{BlockRead::Kind::end}};
      if (n < 0 && WaitToRetry(fd_, POLLIN)) continue;
      return {{BlockRead::Kind::end}, 0, true};
    }
  }

  // The bytes are waiting, so splice does not wait; where it fails, they are
  // read and dropped.
  void Take(std::size_t count, std::span<unsigned char> scratch) override {
    while (count > 0 && null_ >= 0) {
      const ssize_t n = ::splice(fd_, nullptr, null_, nullptr, count, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      count -= static_cast<std::size_t>(n);
    }
    Discard(fd_, count, scratch);
  }

  BlockRead ReadOneByte(std::span<unsigned char> block) override { return norvale::ReadOneByte(fd_, block); }

 private:
  [[nodiscard]] bool TakeCopy(std::span<unsigned char> into) const {
    for (std::size_t got = 0; got < into.size();) {
      const ssize_t n = ReadWaiting(copy_read_, into.subspan(got));
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  }

  int fd_;
  int copy_read_;
  int copy_write_;
  int null_;  // /dev/null, or -1
};

}  // namespace

HeapPtr<PeekStrategy> OpenPipePeek(int fd) {
  std::array<int, 2> copy{};
  if (::pipe2(copy.data(), O_CLOEXEC) != 0) return nullptr;
  HeapPtr<PeekStrategy> peek = NewOnHeap<PipePeek>(fd, copy[0], copy[1]);
  if (!peek) {  // no peek owns the private pipe
    ::close(copy[0]);
    ::close(copy[1]);
  }
  return peek;
}
#else
HeapPtr<PeekStrategy> OpenPipePeek(int /*fd*/) { return nullptr; }
#endif

}  // namespace norvale
