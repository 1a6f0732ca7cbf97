#pragma once

#include <cstddef>
#include <string>

#include "console/numbers/number_token.h"
#include "console/reading/char_reader.h"

namespace norvale {

// A word is kept up to this many bytes, in whole characters: far more than
// any function name, so a word cut there matches none.
inline constexpr std::size_t kWordKept = 64;

// Each of these stops taking characters once the reader reports a read
// failure; the caller checks reader.Failed().

// Consumes blanks, line ends included, up to the next non-blank.
void SkipBlanks(CharReader& reader);

// The run of non-blanks ahead, UTF-8 encoded, case kept. All of it is read;
// of a word longer than kWordKept bytes, the whole characters that fit in
// kWordKept bytes are kept.
std::string ReadWord(CharReader& reader);

// The longest text the number grammar accepts greedily, never going back;
// possibly empty or malformed, for the conversion to judge.
NumberToken ReadNumberToken(CharReader& reader);

}  // namespace norvale
