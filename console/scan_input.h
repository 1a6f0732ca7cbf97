#pragma once

#include <cstdint>

#include "console/reading/char_limit.h"
#include "console/reading/word.h"
#include "console/streams/byte_source.h"

namespace norvale {

enum class ScanFailure {
  none,
  end_of_input,  // the input ended before an operand began
  syntax,        // the number token is malformed
  range,         // the number token overflows a double
  read,          // the stream reported an error
};

struct ScanOutcome {
  int count;  // operands stored: 0, 1 or 2
  ScanFailure failure;
};

// Reads a word into tfunction, then a number into x, in one pass. An operand is
// stored only when it is complete; one that is not keeps its value. When it
// returns, the source has taken nothing beyond the character that ended the
// number (or the bytes of a malformed sequence being decoded). The reading
// ends at char_limit characters, which tests lower to reach it quickly.
ScanOutcome ScanInput(Word& tfunction, double& x, ByteSource& source, std::int64_t char_limit = kCharLimit);

// The same from standard input; where the heap cannot hold its source, a
// read failure that takes nothing.
ScanOutcome ScanInput(Word& tfunction, double& x);

}  // namespace norvale
