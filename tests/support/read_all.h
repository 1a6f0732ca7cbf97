#pragma once

#include <unistd.h>
#include <string>

namespace norvale::testing {

// Everything fd delivers up to its end.
inline std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

}  // namespace norvale::testing
