#pragma once

#include <optional>
#include <string_view>

namespace norvale {

// Runs the calculation that the word names and returns its value, or nothing
// when the word names none. Whole words only: no trimming, no case folding,
// no prefixes.
std::optional<double> RunCalculationNamed(std::string_view tfunction);

}  // namespace norvale
