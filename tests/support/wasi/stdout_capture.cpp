// WASI has neither pipes nor dup, only fd_renumber, which moves a descriptor
// onto another open one. Standard output is moved onto a descriptor opened for
// the purpose, a file in the runner's /tmp (scripts/wasi-run) takes the number
// it left, and Finish moves it back, closing the file.
#include "tests/support/stdout_capture.h"

#include <fcntl.h>
#include <unistd.h>
#include <wasi/libc.h>

#include "tests/support/read_all.h"

namespace norvale::testing {
namespace {

constexpr const char* kCaptured = "/tmp/captured_stdout";
constexpr const char* kHolder = "/tmp/saved_stdout";

int OpenEmpty(const char* path) { return ::open(path, O_CREAT | O_WRONLY | O_TRUNC, 0600); }

}  // namespace

StdoutCapture::StdoutCapture() : saved_(OpenEmpty(kHolder)) {
  if (saved_ < 0 || ::__wasilibc_fd_renumber(STDOUT_FILENO, static_cast<int>(saved_)) != 0) return;
  // A new descriptor takes the lowest free number, as POSIX's open and
  // Node's WASI give it; elsewhere the capture stays empty and the test fails.
  const int captured = OpenEmpty(kCaptured);
  if (captured >= 0 && captured != STDOUT_FILENO) ::close(captured);
  read_end_ = ::open(kCaptured, O_RDONLY);
}

std::string StdoutCapture::Finish() const {
  static_cast<void>(::__wasilibc_fd_renumber(static_cast<int>(saved_), STDOUT_FILENO));
  std::string text = ReadAll(static_cast<int>(read_end_));
  ::close(static_cast<int>(read_end_));
  return text;
}

}  // namespace norvale::testing
