#pragma once

#include <ostream>
#include <string_view>

#include "console/text/runs/digit_runs.h"

namespace norvale {

// For GoogleTest's messages.
inline void PrintTo(const DigitRunFacts& facts, std::ostream* os) {
  *os << facts.underscores << " underscores" << (facts.doubled_underscore ? ", two in a row" : "")
      << (facts.nonzero ? ", a digit not 0" : "");
}

namespace testing {

// What a run of digits and underscores holds, by the definitions, a byte at
// a time.
inline DigitRunFacts DigitRunFactsByDefinition(std::string_view run) {
  DigitRunFacts facts;
  for (std::size_t i = 0; i < run.size(); ++i) {
    facts.underscores += run[i] == '_' ? 1 : 0;
    facts.doubled_underscore =
        facts.doubled_underscore || (i + 1 < run.size() && run[i] == '_' && run[i + 1] == '_');
    facts.nonzero = facts.nonzero || (run[i] != '_' && run[i] != '0');
  }
  return facts;
}

}  // namespace testing
}  // namespace norvale
