#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace norvale {

// A text is written as it stands; a number as RenderNumber gives it.
using Operand = std::variant<std::string_view, double>;

struct PrintResult {
  std::size_t written;  // bytes the output took
  int error;            // errno of the failed write, 0 when the whole line went out
};

// Writes the operands, joined by single blanks and ended by a line feed, to
// standard output in one write request. Never stops the program.
PrintResult PrintLine(std::initializer_list<Operand> operands);

// The bytes of the line PrintLine writes.
std::string BuildLine(std::initializer_list<Operand> operands);

// Hands all of bytes to fd, continuing partial writes, retrying on EINTR and
// waiting while a non-blocking fd is full.
PrintResult WriteWhole(int fd, std::string_view bytes);

}  // namespace norvale
