#pragma once

#include <cstdint>
#include <string>

namespace norvale::testing {

// Sends the process's standard output into a pipe until Finish, which
// returns what came.
class StdoutCapture {
 public:
  StdoutCapture();
  StdoutCapture(const StdoutCapture&) = delete;
  StdoutCapture& operator=(const StdoutCapture&) = delete;
  std::string Finish();

 private:
  std::intptr_t saved_;     // the standard output to restore
  std::intptr_t read_end_;  // of the pipe
};

}  // namespace norvale::testing
