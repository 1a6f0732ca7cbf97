// Any text as a number token must convert exactly as the MPFR oracle says: the
// same failure kind, or the same double bit for bit (any NaN for NaN).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/oracle/conversion_oracle.h"
#include "tests/support/conversions/convert_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view token(reinterpret_cast<const char*>(data), size);
  const norvale::Converted<double> ours = norvale::ConvertNumberToken(token);
  const norvale::Converted<double> oracle = norvale::oracle::ConvertTokenByOracle(token);
  if (ours.failure != oracle.failure) std::abort();
  if (ours.failure != norvale::ConversionFailure::none) return 0;
  if (std::isnan(oracle.value)
          ? !std::isnan(ours.value)
          : std::bit_cast<std::uint64_t>(ours.value) != std::bit_cast<std::uint64_t>(oracle.value)) {
    std::abort();
  }
  return 0;
}
