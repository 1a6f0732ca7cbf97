#pragma once

#include <string_view>

#include "console/text/runs/digit_runs.h"

namespace norvale {

// The underscore rule, on a number's text as written: every underscore must
// follow a digit and be followed by one, and a leading 0x counts as digits.
// The characters come in the order of the text; any that is neither a digit
// nor an underscore is taken by TakeOther.
class UnderscoreRule {
 public:
  // A run of digits (decimal, or hexadecimal after 0x) and underscores.
  void TakeDigits(std::string_view run, const DigitRunFacts& facts);
  void TakeHexPrefix() { after_digit_ = true; }
  void TakeOther() {
    broken_ = broken_ || open_;
    open_ = false;
    after_digit_ = false;
  }

  [[nodiscard]] bool Broken() const { return broken_ || open_; }

 private:
  bool after_digit_ = false;
  bool open_ = false;  // the last character was an underscore, which waits for its digit
  bool broken_ = false;
};

}  // namespace norvale
