/*
 * Splits a token between two converters as its pieces arrive: in_front_ takes everything until a
 * dividing p, behind_ what follows it. Whichever mark comes first settles the question for the
 * rest of the token, and Convert then joins the two results.
 */
#include "console/numbers/convert_number_token.h"

#include "console/numbers/scale_by_power_of_two.h"

namespace norvale {

void NumberToken::Append(std::string_view piece) {
  while (!divided_ && divisible_ && !piece.empty()) {
    piece.remove_prefix(in_front_.TakeUntilMark(piece));
    if (piece.empty()) return;
    if (piece.front() == 'p') {
      divided_ = true;
    } else {
      // An x ahead of any p rules out division, so the p of 0x1p3 stays in in_front_ as its
      // exponent letter.
      divisible_ = false;
      in_front_.Take(piece.substr(0, 1));
    }
    piece.remove_prefix(1);
  }
  if (divided_) {
    behind_.Take(piece);
  } else {
    in_front_.Take(piece);
  }
}

Converted<double> NumberToken::Convert() const {
  if (!divided_) return in_front_.Finish();
  // Two roundings on purpose: the text in front of the p to its nearest
  // double first, then the scaling.
  const Converted<double> mantissa = in_front_.Finish();
  // A failure in front wins over one behind the p.
  if (mantissa.failure != ConversionFailure::none) return mantissa;
  const Converted<std::int64_t> exponent = behind_.Finish();
  if (exponent.failure != ConversionFailure::none) return {0, exponent.failure};
  return {ScaleByPowerOfTwo(mantissa.value, exponent.value)};
}

Converted<double> ConvertNumberToken(std::string_view token) {
  NumberToken number(token.find('x') == token.npos && token.find('X') == token.npos);
  number.Append(token);
  return number.Convert();
}

}  // namespace norvale
