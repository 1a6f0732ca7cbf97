#pragma once

#include <unistd.h>
#include <cstdio>
#include <string>

namespace norvale::testing {

// Sends file descriptor 1 into a pipe until Finish, which returns what came.
class StdoutCapture {
 public:
  StdoutCapture() {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    if (::pipe(pipe_) != 0) return;
    ::dup2(pipe_[1], STDOUT_FILENO);
    ::close(pipe_[1]);
  }

  std::string Finish() {
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipe_[0], buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe_[0]);
    return text;
  }

 private:
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
};

}  // namespace norvale::testing
