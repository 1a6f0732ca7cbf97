#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/numbers/conversion.h"
#include "console/numbers/integer_conversion.h"
#include "console/numbers/significant_digits.h"
#include "console/numbers/underscore_rule.h"
#include "console/text/runs/digit_runs.h"

namespace norvale {

// A number token as the reader's grammar takes it apart, in bounded memory
// however long it is: the grammar tells what each character is, and each run
// of digits comes with its facts, so the token keeps none of its text. Its
// parts scan a run again where the facts do not tell enough: the significant
// digits up to the end of the run that fills the ones they keep, the
// exponent until it reaches its cut, and the integer behind a dividing p a
// vector at a time. The events come in the order of the text, each only
// where the grammar allows it.
class NumberToken {
 public:
  // A letter of nan or inf, as far as they matched.
  void AddLetter(char letter);
  // The sign in front of the number.
  void AddSign(char sign);
  // 0x or 0X: the digits are hexadecimal from here on.
  void AddHexPrefix();
  // Digits and underscores of the mantissa, on either side of its point,
  // with what they hold.
  void AddMantissaDigits(std::string_view run, const DigitRunFacts& facts);
  void AddPoint();
  // e, E, p or P. A lowercase p in a decimal token divides it.
  void AddExponentLetter(char letter);
  void AddExponentSign(char sign);
  // Decimal digits and underscores.
  void AddExponentDigits(std::string_view run, const DigitRunFacts& facts);

  [[nodiscard]] bool Hex() const { return hex_; }

  // The token's value: a token divided at its p is the number in front of
  // the p, to its nearest double, times two to the integer behind it (1.5p3
  // is 12); any other token converts whole.
  [[nodiscard]] Converted<double> Convert() const;

  // The token converted whole, as a text of its own converts: a p in a
  // decimal token is then malformed.
  [[nodiscard]] Converted<double> ConvertWhole() const;

 private:
  [[nodiscard]] bool Divided() const { return !hex_ && exponent_letter_ == 'p'; }
  [[nodiscard]] Converted<double> Special() const;
  [[nodiscard]] Converted<double> Mantissa(std::int64_t exponent) const;

  std::array<char, 3> letters_{};  // the first ones
  int letter_count_ = 0;
  bool negative_ = false;
  bool hex_ = false;
  bool mantissa_digit_ = false;
  SignificantDigits digits_;
  UnderscoreRule underscores_;
  char exponent_letter_ = 0;
  bool exponent_negative_ = false;
  bool exponent_digit_ = false;
  std::int64_t exponent_ = 0;       // saturates at 10000 and beyond, far past every double
  IntegerConversion power_of_two_;  // behind a dividing p
};

// The value of a number divided at its p: the number in front of the p, to
// its nearest double, times two to the integer behind it. A failure in
// front comes first.
Converted<double> DividedNumber(const Converted<double>& front, const Converted<std::int64_t>& power);

}  // namespace norvale
