#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "console/streams/standard_streams.h"

namespace norvale {

// A text is written as it stands; a number as RenderNumber gives it.
using Operand = std::variant<std::string_view, double>;

// Writes the operands, joined by single blanks and ended by a line feed, to
// standard output in one write request. Never stops the program.
WriteResult PrintLine(std::initializer_list<Operand> operands);

// The bytes of the line PrintLine writes.
std::string BuildLine(std::initializer_list<Operand> operands);

}  // namespace norvale
