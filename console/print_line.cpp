#include "console/print_line.h"

#include "console/numbers/render_number.h"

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

WriteResult PrintLine(std::initializer_list<Operand> operands) {
  return WriteStandardOutput(BuildLine(operands));
}

}  // namespace norvale
