// Answers many questions in one process, for checking value lines in bulk:
// standard input holds one "word angle" question per line, and each question
// is read by the program's own reading, answered by its own calculation, and
// printed as the dialogue prints it, minus the greeting, prompt and closing.
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>

#include "calculation/angle.h"
#include "console/print_line.h"
#include "console/scan_input.h"
#include "dialogue/run_calculation.h"

namespace {

std::string ReadStandardInput() {
  std::string input;
  char buffer[1 << 16];
  for (ssize_t got; (got = read(0, buffer, sizeof buffer)) > 0;)
    input.append(buffer, static_cast<std::size_t>(got));
  return input;
}

}  // namespace

int main() {
  const std::string input = ReadStandardInput();
  std::size_t taken = 0;
  const norvale::ByteSource source = [&]() -> norvale::ByteRead {
    if (taken == input.size()) return {norvale::ByteRead::Kind::end};
    return {norvale::ByteRead::Kind::byte, static_cast<unsigned char>(input[taken++])};
  };
  for (;;) {
    std::string word;
    norvale::x = 0;
    if (norvale::ScanInput(word, norvale::x, source).count == 0) return 0;
    const std::optional<double> answer = norvale::RunCalculationNamed(word);
    if (!answer) return 1;
    norvale::PrintLine({*answer});
  }
}
