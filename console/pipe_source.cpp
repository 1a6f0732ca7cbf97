// A pipe is looked at without being consumed: tee(2) copies the bytes waiting
// in it into a private pipe, and the reader gets that copy. The bytes a block
// held are taken from the pipe only once the reader has used them, so at the
// end the pipe holds exactly what the reading did not use. tee is Linux's;
// elsewhere, and wherever it is refused, the pipe is read one byte at a time.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "console/descriptor_sources.h"
#include "console/wait_to_retry.h"

namespace norvale {

#ifdef NORVALE_HAVE_TEE
namespace {

class PipeSource final : public ByteSource {
 public:
  PipeSource(int fd, std::size_t block_limit, int copy_read, int copy_write)
      : fd_(fd), block_limit_(block_limit), copy_read_(copy_read), copy_write_(copy_write) {}
  ~PipeSource() override {
    ::close(copy_read_);
    ::close(copy_write_);
  }
  PipeSource(const PipeSource&) = delete;
  PipeSource& operator=(const PipeSource&) = delete;

  BlockRead Read(std::span<unsigned char> block) override {
    // A block is asked for only once the last one has been used up.
    Discard(fd_, in_pipe_, block);
    in_pipe_ = 0;
    if (one_byte_at_a_time_) return ReadOneByte(fd_, block);
    for (;;) {
      const ssize_t n = ::tee(fd_, copy_write_, std::min(block.size(), block_limit_), 0);
      if (n > 0 && TakeCopy(block.first(static_cast<std::size_t>(n)))) {
        in_pipe_ = static_cast<std::size_t>(n);
        return {BlockRead::Kind::bytes, in_pipe_};
      }
      if (n == 0) return {BlockRead::Kind::end};
      if (n < 0 && WaitToRetry(fd_, POLLIN)) continue;
      one_byte_at_a_time_ = true;
      return ReadOneByte(fd_, block);
    }
  }

  void GiveBack(std::size_t unused) override {
    std::array<unsigned char, 4096> scratch;
    Discard(fd_, in_pipe_ - unused, scratch);
    in_pipe_ = 0;
  }

 private:
  bool TakeCopy(std::span<unsigned char> into) {
    for (std::size_t got = 0; got < into.size();) {
      const ssize_t n = ReadWaiting(copy_read_, into.subspan(got));
      if (n <= 0) return false;
      got += static_cast<std::size_t>(n);
    }
    return true;
  }

  int fd_;
  std::size_t block_limit_;
  int copy_read_;
  int copy_write_;
  std::size_t in_pipe_ = 0;  // bytes of the last block, still waiting in the pipe
  bool one_byte_at_a_time_ = false;
};

}  // namespace

std::unique_ptr<ByteSource> OpenPipeSource(int fd, std::size_t block_limit) {
  int copy[2];
  if (::pipe2(copy, O_CLOEXEC) != 0) return nullptr;
  return std::make_unique<PipeSource>(fd, block_limit, copy[0], copy[1]);
}
#else
std::unique_ptr<ByteSource> OpenPipeSource(int, std::size_t) { return nullptr; }
#endif

}  // namespace norvale
