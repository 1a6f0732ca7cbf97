#pragma once

#include <unistd.h>

#include <array>
#include <string>

namespace norvale::testing {

// Everything fd delivers up to its end.
inline std::string ReadAll(int fd) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n <= 0) return text;
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

}  // namespace norvale::testing
