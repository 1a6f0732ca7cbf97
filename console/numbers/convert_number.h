#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/numbers/conversion.h"
#include "console/numbers/significant_digits.h"

namespace norvale {

// A decimal (1_000.5e-3) or hexadecimal (0x1.8p1) number, or inf, infinity or
// nan in any case, to the nearest double, ties to the even significand, every
// digit counted. Overflow is a range failure; underflow gives a subnormal or a
// zero with the text's sign.
Converted<double> ConvertNumber(std::string_view text);

// ConvertNumber over a text that arrives in pieces, in bounded memory however
// long the text: the underscore rule and the syntax are checked as the
// characters pass, and only what decides the value is kept.
class NumberConversion {
 public:
  void Take(std::string_view piece);
  // Takes piece up to its first "p", "x" or "X", for a token to divide there,
  // and returns how many characters it took.
  std::size_t TakeUntilMark(std::string_view piece);
  Converted<double> Finish() const;

 private:
  // Where the next character of the text (underscores left out) stands.
  enum class Part {
    sign,             // first: an optional sign
    first,            // the first character behind the sign
    hex_mark,         // behind a leading 0: an x makes the text hexadecimal
    mantissa,         // digits and one point
    exponent_sign,    // behind the exponent letter: an optional sign
    exponent_digit,   // a decimal digit must come
    exponent_digits,  // at least one came
    malformed,
  };

  std::size_t TakeSome(std::string_view piece, bool stop_at_marks);
  void NoteWritten(char c);
  void TakeUnderscore();
  void TakeCharacter(char c);
  void TakeMantissa(char c);
  void TakeExponent(char c);
  void AddExponentDigit(char c);
  std::size_t TakeDigitRun(std::string_view piece);
  void TakeDigits(std::string_view digits);

  Part part_ = Part::sign;
  bool negative_ = false;
  bool hex_ = false;
  bool mantissa_digit_ = false;
  SignificantDigits digits_;
  bool exponent_negative_ = false;
  std::int64_t exponent_ = 0;

  // The underscore rule, on the text as written: an underscore must follow a
  // digit and be followed by one; behind the sign, a leading 0x counts as
  // digits and makes a to f digits too.
  std::uint64_t length_ = 0;  // characters taken, underscores included
  bool signed_ = false;       // the first character was a sign, set aside
  char first_ = 0;            // the first character behind the sign
  bool written_hex_ = false;
  bool after_digit_ = false;
  bool open_underscore_ = false;  // an underscore still waiting for its digit
  bool underscore_misplaced_ = false;

  // inf, infinity and nan are short: the first characters tell them.
  std::array<char, 9> start_{};
};

}  // namespace norvale
