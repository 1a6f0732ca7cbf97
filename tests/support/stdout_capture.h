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
  ~StdoutCapture() = default;
  [[nodiscard]] std::string Finish() const;

 private:
  std::intptr_t saved_;          // the standard output to restore
  std::intptr_t read_end_ = -1;  // of the pipe; -1, an invalid handle on either platform, for none
};

}  // namespace norvale::testing
