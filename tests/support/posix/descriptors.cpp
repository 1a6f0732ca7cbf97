#include "tests/support/posix/descriptors.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef NORVALE_HAVE_MEMFD_CREATE
#include <sys/mman.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>

namespace norvale::testing {
namespace {

bool CloseOnExec(const std::array<int, 2>& ends) {
  return std::ranges::all_of(ends, [](int fd) { return ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0; });
}

}  // namespace

int OpenAnonymousFile() {
#ifdef NORVALE_HAVE_MEMFD_CREATE
  return ::memfd_create("input", 0);
#else
  const char* directory = std::getenv("TMPDIR");
  std::string name = directory != nullptr && *directory != '\0' ? directory : "/tmp";
  name += "/norvale-test-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd >= 0) ::unlink(name.data());  // gone with the descriptor
  return fd;
#endif
}

bool OpenPipe(std::array<int, 2>& ends) {
#ifdef NORVALE_HAVE_PIPE2
  return ::pipe2(ends.data(), O_CLOEXEC) == 0;
#else
  // No other thread starts a program meanwhile.
  return ::pipe(ends.data()) == 0 && CloseOnExec(ends);
#endif
}

bool OpenSocketPair(std::array<int, 2>& ends) {
  return ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) == 0 && CloseOnExec(ends);
}

std::size_t FillPipe(int write_end) {
  ::fcntl(write_end, F_SETFL, ::fcntl(write_end, F_GETFL) | O_NONBLOCK);
  const std::string chunk(4096, 'f');
  std::size_t taken = 0;
  for (;;) {
    const ssize_t n = ::write(write_end, chunk.data(), chunk.size());
    if (n <= 0) return taken;
    taken += static_cast<std::size_t>(n);
  }
}

std::size_t PipeCapacity() {
  std::array<int, 2> ends{};
  if (::pipe(ends.data()) != 0) return 0;
  const std::size_t capacity = FillPipe(ends[1]);
  ::close(ends[0]);
  ::close(ends[1]);
  return capacity;
}

FileSizeLimitOfZero::FileSizeLimitOfZero() : saved_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  ::getrlimit(RLIMIT_FSIZE, &saved_limit_);
  rlimit none = saved_limit_;
  none.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &none);
}

FileSizeLimitOfZero::~FileSizeLimitOfZero() {
  ::setrlimit(RLIMIT_FSIZE, &saved_limit_);
  static_cast<void>(std::signal(SIGXFSZ, saved_handler_));
}

bool FileSizeLimitOfZero::Set() {
  rlimit none{};
  if (::getrlimit(RLIMIT_FSIZE, &none) != 0) return false;
  none.rlim_cur = 0;
  return ::setrlimit(RLIMIT_FSIZE, &none) == 0 && std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
}

}  // namespace norvale::testing
