// Answers many questions in one process, for checking value lines in bulk:
// standard input holds one "word angle" question per line, and each question
// is read by the program's own reading, answered by its own calculation, and
// printed as the dialogue prints it, minus the greeting, prompt and closing.
#include <optional>
#include <string>

#include "calculation/angle.h"
#include "console/print_line.h"
#include "console/reading/char_reader.h"
#include "console/scan_input.h"
#include "dialogue/run_calculation.h"
#include "tests/support/byte_feed.h"
#include "tests/support/read_all.h"

int main() {
  norvale::testing::ByteFeed feed(norvale::testing::ReadAll(0), std::nullopt, norvale::kReadBlock);
  for (;;) {
    norvale::Word word;
    norvale::x = 0;
    if (norvale::ScanInput(word, norvale::x, feed).count == 0) return 0;
    const std::optional<double> answer = norvale::RunCalculationNamed(word.View());
    if (!answer) return 1;
    norvale::PrintLine({*answer});
  }
}
