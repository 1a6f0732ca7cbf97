#include "tests/support/stdout_capture.h"

#include <unistd.h>

#include <array>

#include "tests/support/read_all.h"

namespace norvale::testing {

StdoutCapture::StdoutCapture() : saved_(::dup(STDOUT_FILENO)) {
  std::array<int, 2> ends{};
  if (::pipe(ends.data()) != 0) return;
  read_end_ = ends[0];
  ::dup2(ends[1], STDOUT_FILENO);
  ::close(ends[1]);
}

std::string StdoutCapture::Finish() const {
  ::dup2(static_cast<int>(saved_), STDOUT_FILENO);
  ::close(static_cast<int>(saved_));
  std::string text = ReadAll(static_cast<int>(read_end_));
  ::close(static_cast<int>(read_end_));
  return text;
}

}  // namespace norvale::testing
