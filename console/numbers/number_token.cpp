#include "console/numbers/number_token.h"

#include <array>
#include <limits>

#include "console/numbers/nearest_double.h"
#include "console/numbers/scale_by_power_of_two.h"
#include "console/numbers/zeros_and_underscores.h"
#include "console/text/runs/byte_ranges.h"

namespace norvale {
namespace {

constexpr std::int64_t kExponentCut = 10000;

}  // namespace

void NumberToken::AddLetter(char letter) {
  if (letter_count_ < static_cast<int>(letters_.size())) letters_[letter_count_] = letter;
  ++letter_count_;
  underscores_.TakeOther();
}

void NumberToken::AddSign(char sign) {
  negative_ = sign == '-';
  underscores_.TakeOther();
}

void NumberToken::AddHexPrefix() {
  hex_ = true;
  underscores_.TakeHexPrefix();
}

void NumberToken::AddMantissaDigits(std::string_view run, const DigitRunFacts& facts) {
  underscores_.TakeDigits(run, facts);
  mantissa_digit_ = mantissa_digit_ || facts.underscores < run.size();
  digits_.AddRun(run, hex_, facts);
}

void NumberToken::AddPoint() {
  digits_.AddPoint();
  underscores_.TakeOther();
}

// Behind a dividing p, the integer is IntegerConversion's, which takes no
// underscore; the underscore rule ends with the text in front of the p.
void NumberToken::AddExponentLetter(char letter) {
  exponent_letter_ = letter;
  underscores_.TakeOther();
}

void NumberToken::AddExponentSign(char sign) {
  if (Divided()) {
    power_of_two_.Take({&sign, 1});
    return;
  }
  exponent_negative_ = sign == '-';
  underscores_.TakeOther();
}

// Exponent digits count only while the running value is below 10000, so
// 1e123456 is read as 1e12345; that is far beyond the range of doubles
// either way. Leading zeros change nothing either.
void NumberToken::AddExponentDigits(std::string_view run, const DigitRunFacts& facts) {
  if (Divided()) {
    power_of_two_.Take(run);
    return;
  }
  underscores_.TakeDigits(run, facts);
  exponent_digit_ = exponent_digit_ || facts.underscores < run.size();
  if (exponent_ == 0) run.remove_prefix(CountInRanges(run, kZerosAndUnderscores));
  for (const char c : run) {
    if (exponent_ >= kExponentCut) return;
    if (c != '_') exponent_ = 10 * exponent_ + (c - '0');
  }
}

Converted<double> NumberToken::Convert() const {
  if (!Divided()) return ConvertWhole();
  if (letter_count_ > 0 || underscores_.Broken()) return {0, ConversionFailure::syntax};
  return DividedNumber(Mantissa(0), power_of_two_.Finish());
}

Converted<double> NumberToken::ConvertWhole() const {
  if (underscores_.Broken()) return {0, ConversionFailure::syntax};
  if (letter_count_ > 0) return Special();
  // A hexadecimal number needs its p exponent; a decimal one takes e or E.
  const bool exponent_allowed = hex_ ? exponent_letter_ == 'p' || exponent_letter_ == 'P'
                                     : exponent_letter_ == 'e' || exponent_letter_ == 'E';
  if (exponent_letter_ == 0 ? hex_ : !exponent_allowed || !exponent_digit_)
    return {0, ConversionFailure::syntax};
  return Mantissa(exponent_negative_ ? -exponent_ : exponent_);
}

// The grammar ends a token as soon as nan or inf is whole, so a token of
// those three letters and nothing else is the word; the sign can stand only
// before inf. Letters from both tries, as in "nai", spell neither.
Converted<double> NumberToken::Special() const {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (letter_count_ != 3 || mantissa_digit_ || exponent_letter_ != 0) return {0, ConversionFailure::syntax};
  std::array<char, 3> spelled{};
  for (std::size_t i = 0; i < spelled.size(); ++i)
    spelled[i] = static_cast<char>(letters_[i] | 0x20);  // lower case
  const std::string_view word(spelled.data(), spelled.size());
  if (word == "nan") return {std::numeric_limits<double>::quiet_NaN()};
  if (word == "inf") return {negative_ ? -kInfinity : kInfinity};
  return {0, ConversionFailure::syntax};
}

Converted<double> NumberToken::Mantissa(std::int64_t exponent) const {
  if (!mantissa_digit_) return {0, ConversionFailure::syntax};
  return NearestDouble(digits_, hex_, exponent, negative_);
}

// Two roundings on purpose: the text in front of the p to its nearest double
// first, then the scaling.
Converted<double> DividedNumber(const Converted<double>& front, const Converted<std::int64_t>& power) {
  if (front.failure != ConversionFailure::none) return front;
  if (power.failure != ConversionFailure::none) return {0, power.failure};
  return {ScaleByPowerOfTwo(front.value, power.value)};
}

}  // namespace norvale
