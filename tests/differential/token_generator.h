#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace norvale::differential {

// A number below bound, each equally likely, drawn alike on every system so
// that a seed gives the same cases everywhere: std::uniform_int_distribution
// draws otherwise where there is no 128-bit integer, as on i386.
std::uint64_t DrawBelow(std::mt19937_64& random, std::uint64_t bound);

// Number tokens of every shape the input syntax knows, and many it rejects:
// decimal and hexadecimal, points, underscores in good and bad places,
// exponents near the 10000 cut-off, mantissas and exponents of up to 5000
// digits, exact halfway points between doubles and their near neighbours,
// the "p" division with exponents at the 64-bit bounds, special words, and
// random damage.
class TokenGenerator {
 public:
  explicit TokenGenerator(std::uint64_t seed) : random_(seed) {}
  std::string Next();

 private:
  // A token of one shape, or nothing when the draw calls for a damaged one.
  std::optional<std::string> Shaped();
  std::string Decimal();
  std::string LongDecimal();
  std::string Hexadecimal();
  std::string Halfway();
  double LowerNeighbour();
  std::string Divided();
  std::string SpecialWord();
  std::string Underscored(std::string token);
  std::string Damaged(std::string token);

  std::string Digits(std::size_t count, bool hex = false);
  std::string Sign();
  std::string Exponent();
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(DrawBelow(random_, bound)); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }

  std::mt19937_64 random_;
};

}  // namespace norvale::differential
