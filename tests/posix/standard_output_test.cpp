// Standard output as descriptor 1: each line one write, failures reported
// and survived, a non-blocking output waited for.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "console/print_line.h"
#include "console/streams/posix/write_whole.h"
#include "tests/support/posix/descriptors.h"
#include "tests/support/read_all.h"

namespace norvale {
namespace {

// Runs PrintLine with file descriptor 1 replaced by fd, or closed for -1.
WriteResult PrintLineTo(int fd, std::initializer_list<Operand> operands) {
  const int saved = ::dup(STDOUT_FILENO);
  if (fd >= 0) {
    ::dup2(fd, STDOUT_FILENO);
  } else {
    ::close(STDOUT_FILENO);
  }
  const WriteResult result = PrintLine(operands);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  return result;
}

TEST(PrintLine, HandsTheWholeLineOverInOneWrite) {
  // A sequenced-packet socket keeps each write a message of its own.
  std::array<int, 2> sockets{};
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets.data()), 0);
  const WriteResult result =
      PrintLineTo(sockets[0], {"The angle degree to which you want to obtain sinus is:", 30.0});
  EXPECT_EQ(result.written, 58u);
  EXPECT_EQ(result.error, 0);
  std::array<char, 256> message{};
  ::fcntl(sockets[1], F_SETFL, O_NONBLOCK);  // no message is no reason to wait
  const ssize_t n = ::recv(sockets[1], message.data(), message.size(), 0);
  EXPECT_EQ(std::string(message.data(), static_cast<std::size_t>(std::max<ssize_t>(n, 0))),
            "The angle degree to which you want to obtain sinus is: 30\n");
  ::close(sockets[0]);
  ::close(sockets[1]);
}

TEST(PrintLine, ReportsAnOutputThatCannotBeWritten) {
  ASSERT_NE(std::signal(SIGPIPE, SIG_IGN), SIG_ERR);
  std::array<int, 2> no_reader{};
  ASSERT_EQ(::pipe(no_reader.data()), 0);
  ::close(no_reader[0]);
  const int file = testing::OpenAnonymousFile();
#ifdef NORVALE_HAVE_DEV_FULL
  const int full = ::open("/dev/full", O_WRONLY);
#endif

  struct Case {
    const char* name = "";
    int fd = -1;
    int error = 0;
    bool over_size_limit = false;
  };
  for (const Case& c : {
#ifdef NORVALE_HAVE_DEV_FULL
           Case{"/dev/full", full, ENOSPC},
#endif
           Case{"a file over the size limit", file, EFBIG, true},
           Case{"a pipe without a reader", no_reader[1], EPIPE}, Case{"closed", -1, EBADF}}) {
    SCOPED_TRACE(c.name);
    const WriteResult result = [&] {
      if (!c.over_size_limit) return PrintLineTo(c.fd, {"The cos value is:"});
      const testing::FileSizeLimitOfZero limit;
      return PrintLineTo(c.fd, {"The cos value is:"});
    }();
    EXPECT_EQ(result.written, 0u);
    EXPECT_EQ(result.error, c.error);
  }
  ::close(no_reader[1]);
  ::close(file);
#ifdef NORVALE_HAVE_DEV_FULL
  ::close(full);
#endif
}

// A non-blocking output that is full for now is waited for, never given up:
// the line goes out whole once the reader makes room.
TEST(WriteWhole, WaitsWhileANonBlockingOutputIsFull) {
  std::array<int, 2> pipe_fds{};
  ASSERT_EQ(::pipe(pipe_fds.data()), 0);
  ::fcntl(pipe_fds[1], F_SETFL, O_NONBLOCK);
  const std::string line(testing::PipeCapacity() + 100, 'x');
  std::string received;
  std::thread reader([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the writer finds the pipe full
    received = testing::ReadAll(pipe_fds[0]);
  });
  const WriteResult result = WriteWhole(pipe_fds[1], line);
  ::close(pipe_fds[1]);
  reader.join();
  ::close(pipe_fds[0]);
  EXPECT_EQ(result.written, line.size());
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(received, line);
}

}  // namespace
}  // namespace norvale
