#pragma once

#include <string_view>

#include "console/numbers/conversion.h"
#include "console/numbers/convert_integer.h"
#include "console/numbers/convert_number.h"

namespace norvale {

// A number token as it is read, in bounded memory however long it is. A
// lowercase "p" in a token that holds no "x" or "X" divides it: the text in
// front goes to ConvertNumber, the text behind to ConvertInteger.
class NumberToken {
 public:
  // divisible is false for a token known to hold an "x" or "X" anywhere. A
  // token read from the input can hold one only in its prefix, ahead of any
  // "p", so the characters seen so far tell.
  explicit NumberToken(bool divisible = true) : divisible_(divisible) {}

  // The next characters of the token.
  void Append(std::string_view piece);

  // 1.5p3 is 1.5 x 2^3; an undivided token converts whole.
  Converted<double> Convert() const;

 private:
  NumberConversion in_front_;
  IntegerConversion behind_;
  bool divisible_;
  bool divided_ = false;
};

// A whole token as text.
Converted<double> ConvertNumberToken(std::string_view token);

}  // namespace norvale
