#include "console/conversions/convert_number_token.h"

#include "console/conversions/convert_number.h"
#include "console/numbers/convert_integer.h"
#include "console/numbers/scale_by_power_of_two.h"

namespace norvale {

Converted<double> ConvertNumberToken(std::string_view token) {
  const std::size_t p = token.find('p');
  if (p == std::string_view::npos || token.find_first_of("xX") != std::string_view::npos)
    return ConvertNumber(token);
  // Two roundings on purpose: the text in front of the p to its nearest
  // double first, then the scaling.
  const Converted<double> mantissa = ConvertNumber(token.substr(0, p));
  if (mantissa.failure != ConversionFailure::none) return mantissa;
  const Converted<std::int64_t> exponent = ConvertInteger(token.substr(p + 1));
  if (exponent.failure != ConversionFailure::none) return {0, exponent.failure};
  return {ScaleByPowerOfTwo(mantissa.value, exponent.value)};
}

}  // namespace norvale
