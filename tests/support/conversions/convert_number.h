#pragma once

#include <cstdint>
#include <string_view>

#include "console/numbers/conversion.h"

// The conversions of a whole text, as the format defines them, for the tests,
// the fuzzer and the benchmarks. The program converts only what the reader
// takes from its input; these take a text apart by the same grammar and rules.

namespace norvale {

// A decimal (1_000.5e-3) or hexadecimal (0x1.8p1) number, or inf, infinity or
// nan in any case, to the nearest double, ties to the even significand, every
// digit counted. Overflow is a range failure; underflow gives a subnormal or a
// zero with the text's sign.
Converted<double> ConvertNumber(std::string_view text);

// An optional sign and decimal digits, nothing else, within the signed 64-bit range.
Converted<std::int64_t> ConvertInteger(std::string_view text);

// A number token given as text: one that holds a lowercase "p" and no "x" or
// "X" is divided at its first "p", the text in front going to ConvertNumber
// and the text behind to ConvertInteger (1.5p3 is 1.5 x 2^3); any other
// token goes whole to ConvertNumber. A text the reader takes whole converts
// as the program converts it.
Converted<double> ConvertNumberToken(std::string_view token);

}  // namespace norvale
