#pragma once

#include <cstdint>
#include <string_view>

#include "console/conversion.h"

namespace norvale {

// An optional sign and decimal digits, nothing else, within the signed 64-bit range.
Converted<std::int64_t> ConvertInteger(std::string_view text);

}  // namespace norvale
