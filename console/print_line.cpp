/*
 * Builds a whole line in bounded memory before writing it: the operands gather in a body one byte
 * shorter than the line, which then takes the body and its line feed.
 */
#include "console/print_line.h"

#include "console/numbers/render_number.h"

namespace norvale {
namespace {

// The line feed's byte is kept free while the operands go in.
using LineBody = BoundedText<kLineCapacity - 1>;

void AppendOperand(const Operand& operand, LineBody& body) {
  if (const auto* text = std::get_if<std::string_view>(&operand)) {
    body.Append(*text);
  } else {
    // The rendered text is a temporary that lives until Append returns, so its view stays valid.
    body.Append(RenderNumber(std::get<double>(operand)).View());
  }
}

}  // namespace

Line BuildLine(std::initializer_list<Operand> operands) {
  LineBody body;
  bool first = true;
  for (const Operand& operand : operands) {
    if (!first) body.Append(' ');
    first = false;
    AppendOperand(operand, body);
  }
  Line line;
  line.Append(body.View());
  line.Append('\n');
  return line;
}

WriteResult PrintLine(std::initializer_list<Operand> operands) {
  return WriteStandardOutput(BuildLine(operands).View());
}

}  // namespace norvale
