#pragma once

#include <unistd.h>

#include <cstdio>
#include <string>
#include "read_all.h"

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
    std::string text = ReadAll(pipe_[0]);
    ::close(pipe_[0]);
    return text;
  }

 private:
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
};

}  // namespace norvale::testing
