#pragma once

namespace norvale {

enum class ConversionFailure { none, syntax, range };

// The outcome of a conversion: a value, or a failure that carries only its kind.
template <typename T>
struct Converted {
  T value{};
  ConversionFailure failure = ConversionFailure::none;
};

}  // namespace norvale
