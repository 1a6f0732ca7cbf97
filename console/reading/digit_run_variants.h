#pragma once

#include <span>
#include <string_view>

#include "console/reading/digit_runs.h"

namespace norvale::digit_kernels {

// The implementations ScanDigitRun chooses from, named so that the tests can
// hold each against the definitions. Each exists only where the build has it.
DigitRun DigitRunSse2(std::string_view text, std::span<const ByteRange> digits);
DigitRun DigitRunAvx2(std::string_view text, std::span<const ByteRange> digits);

}  // namespace norvale::digit_kernels
