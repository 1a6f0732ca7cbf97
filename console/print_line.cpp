#include "console/print_line.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

#include "console/render_number.h"
#include "console/wait_to_retry.h"

namespace norvale {

std::string BuildLine(std::initializer_list<Operand> operands) {
  std::string line;
  bool first = true;
  for (const Operand& operand : operands) {
    if (!first) line += ' ';
    first = false;
    if (const auto* text = std::get_if<std::string_view>(&operand)) {
      line += *text;
    } else {
      line += RenderNumber(std::get<double>(operand));
    }
  }
  line += '\n';
  return line;
}

PrintResult WriteWhole(int fd, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n > 0) {
      written += static_cast<std::size_t>(n);
    } else if (n < 0 && WaitToRetry(fd, POLLOUT)) {
      continue;  // interrupted, or a non-blocking output that is full for now
    } else {
      // write(2) taking nothing from a non-empty request is a failure too.
      return {written, n < 0 ? errno : EIO};
    }
  }
  return {written, 0};
}

PrintResult PrintLine(std::initializer_list<Operand> operands) {
  return WriteWhole(STDOUT_FILENO, BuildLine(operands));
}

}  // namespace norvale
