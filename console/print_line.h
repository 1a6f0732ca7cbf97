#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "console/streams/standard_streams.h"
#include "console/text/bounded_text.h"

namespace norvale {

// A text is written as it stands; a number as RenderNumber gives it.
using Operand = std::variant<std::string_view, double>;

// Room for every line of the dialogue: the longest text with a number is
// far shorter.
inline constexpr std::size_t kLineCapacity = 256;
using Line = BoundedText<kLineCapacity>;

// Writes the operands, joined by single blanks and ended by a line feed, to
// standard output in one write request. Never stops the program.
WriteResult PrintLine(std::initializer_list<Operand> operands);

// The bytes of the line PrintLine writes. An operand with no room left is
// dropped whole; the line feed always has its room.
Line BuildLine(std::initializer_list<Operand> operands);

}  // namespace norvale
