#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/text/runs/digit_runs.h"

namespace norvale {

// The digits of a mantissa as they pass, in bounded memory: the first kKept
// significant ones, whether any non-zero digit follows them, and where the
// point stands. The value is 0.d1d2d3... x base^place().
class SignificantDigits {
 public:
  // A midpoint between two adjacent doubles is (2k + 1) x 2^-n with
  // 2k + 1 < 2^54 and n <= 1075, that is (2k + 1) x 5^n / 10^n: at most 768
  // significant digits, and a double has no more. So no double and no
  // midpoint lies strictly between the value cut after its 800th digit and
  // that cut value plus one unit in the 800th place: the digits from the
  // 801st on only tell whether the value lies above the cut, and a single
  // non-zero digit behind it stands for them all. Hexadecimal midpoints have
  // at most 15 significant digits.
  static constexpr std::size_t kKept = 800;

  // A run of digits, 0-9 or, for hexadecimal, also a-f and A-F, and
  // underscores, which stand for nothing.
  void AddRun(std::string_view run, bool hex, const DigitRunFacts& facts);
  void AddPoint() { point_ = true; }

  [[nodiscard]] bool IsZero() const { return count_ == 0; }
  // The kept digits as they were written.
  [[nodiscard]] std::string_view Kept() const { return {digits_.data(), count_}; }
  [[nodiscard]] bool NonZeroBeyondKept() const { return nonzero_beyond_; }
  [[nodiscard]] std::int64_t Place() const { return place_; }

 private:
  // Zeros before the first significant digit move the place behind a point
  // alone.
  void AddLeadingZeros(std::size_t zeros);
  void AddDigits(std::string_view digits);

  std::array<char, kKept> digits_{};
  std::size_t count_ = 0;
  bool nonzero_beyond_ = false;
  bool point_ = false;
  std::int64_t place_ = 0;
};

}  // namespace norvale
