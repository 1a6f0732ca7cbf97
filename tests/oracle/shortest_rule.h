#pragma once

#include <gmp.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace norvale::oracle {

// Checks the text of a double against the output rule itself: the layout by
// the decimal exponent X, the digits read back (they lie in the double's
// reading interval), no string with one digit fewer lies in that interval, and
// of the two strings with the same count of digits around the double the
// nearer is taken, ties to the even last digit. Every comparison is exact,
// in GMP integers. Not thread-safe: it keeps its scratch numbers.
class ShortestRule {
 public:
  ShortestRule();
  ~ShortestRule();
  ShortestRule(const ShortestRule&) = delete;
  ShortestRule& operator=(const ShortestRule&) = delete;

  // Empty when the text is right for the value, otherwise what is wrong.
  std::string Check(double value, std::string_view text);

 private:
  // A positive binary number b x 2^e, b below 2^56.
  struct Binary {
    std::uint64_t b;
    std::int64_t e;
  };
  struct Interval {
    Binary low;
    Binary high;
    bool ends_included;
  };

  int Compare(std::uint64_t c, std::int64_t k, Binary binary);
  bool Inside(std::uint64_t c, std::int64_t k, const Interval& interval);
  std::string CheckDigits(double magnitude, std::uint64_t digits, int count, int exponent);
  std::string CheckNearer(std::uint64_t digits, std::int64_t k, Binary value, const Interval& interval);
  std::string CheckShorter(std::uint64_t digits, std::int64_t k, Binary value, const Interval& interval);

  static constexpr int kMaxPowerOfFive = 360;
  std::array<mpz_t, kMaxPowerOfFive + 1> powers_of_five_{};
  mpz_t factor_{};
  mpz_t left_{};
  mpz_t right_{};
};

}  // namespace norvale::oracle
