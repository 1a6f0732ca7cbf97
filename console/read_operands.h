#pragma once

#include <string>

#include "console/char_reader.h"

namespace norvale {

// Each of these stops taking characters once the reader reports a read
// failure; the caller checks reader.failed.

// Consumes blanks, line ends included, up to the next non-blank.
void SkipBlanks(CharReader& reader);

// The run of non-blanks ahead, UTF-8 encoded, case kept.
std::string ReadWord(CharReader& reader);

// The longest text the number grammar accepts greedily, never going back;
// possibly empty or malformed, for the conversion to judge.
std::string ReadNumberToken(CharReader& reader);

}  // namespace norvale
