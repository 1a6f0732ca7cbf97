#include "console/numbers/underscore_rule.h"

namespace norvale {

// Within a run only two underscores in a row break the rule; at its start an
// underscore needs a digit before it, and at its end one waits for the next
// character.
void UnderscoreRule::TakeDigits(std::string_view run, const DigitRunFacts& facts) {
  if (run.empty()) return;
  const bool starts_with_underscore = run.front() == '_';
  broken_ = broken_ || (starts_with_underscore && !after_digit_) || facts.doubled_underscore;
  open_ = run.back() == '_';
  after_digit_ = !open_;
}

}  // namespace norvale
