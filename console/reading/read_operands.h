#pragma once

#include "console/numbers/number_token.h"
#include "console/reading/char_reader.h"
#include "console/reading/word.h"

namespace norvale {

// Each of these stops taking characters once the reader reports a read
// failure; the caller checks reader.Failed().

// Consumes blanks, line ends included, up to the next non-blank.
void SkipBlanks(CharReader& reader);

// The run of non-blanks from the next character on, UTF-8 encoded, case
// kept; the caller has skipped the blanks before it. All of it is read; of a
// word longer than kWordKept bytes, the whole characters that fit in
// kWordKept bytes are kept.
Word ReadWord(CharReader& reader);

// The longest text the number grammar accepts greedily, never going back;
// possibly empty or malformed, for the conversion to judge.
NumberToken ReadNumberToken(CharReader& reader);

}  // namespace norvale
