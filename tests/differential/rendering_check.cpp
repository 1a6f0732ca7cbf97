// The text of every double tried must follow the output rule, checked exactly:
// every power of two, the doubles around each power of ten, and then random
// doubles spread over bit patterns, exponents, subnormals, powers of ten,
// whole numbers and short decimals.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "console/numbers/render_number.h"
#include "tests/differential/run_options.h"
#include "tests/oracle/shortest_rule.h"

namespace {

// One 64-bit generator drives every draw, so a seed fixes the sequence of values. The first draw
// in Next() picks a family and later draws fill it in.
class RandomDoubles {
 public:
  explicit RandomDoubles(std::uint64_t seed) : random_(seed) {}

  double Next() {
    switch (random_() % 6) {
      case 0:
        // Raw bits can also be an infinity or a NaN, so those reach the check too.
        return std::bit_cast<double>(random_());
      case 1:
        // The field runs from 0 to 2046; 2047, which marks infinities and NaNs, is left out.
        return WithExponent(random_() % 2047);
      case 2:
        return WithExponent(0);  // subnormal
      case 3:
        return NearPowerOfTen();
      case 4:
        // The shift is 11 to 63, leaving 53 bits down to a single one, so small whole numbers come
        // up as often as large ones.
        return static_cast<double>(random_() >> (11 + random_() % 53));  // whole, below 2^53
      default:
        return ShortDecimal();
    }
  }

 private:
  // Keeps a random sign and 52 fraction bits and puts biased in the cleared exponent field: 1023
  // gives a magnitude from 1 up to 2. A value above 2047 would spill into the sign.
  double WithExponent(std::uint64_t biased) {
    return std::bit_cast<double>((random_() & 0x800f'ffff'ffff'ffff) | biased << 52);
  }

  double NearPowerOfTen() {
    // Exponents run from -324 to 308; 1e-324 is read as zero.
    const double power =
        std::strtod(("1e" + std::to_string(static_cast<int>(random_() % 633) - 324)).c_str(), nullptr);
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(power) + random_() % 2001 - 1000;
    return std::bit_cast<double>(bits & 0x7fef'ffff'ffff'ffff);
  }

  // Values with few digits, where a short string is there to be found.
  double ShortDecimal() {
    // At most five digits with an exponent from -330 to 309, so the ends give zero or infinity:
    // 1e-330 and 99999e309.
    const std::string text =
        std::to_string(random_() % 100000) + "e" + std::to_string(static_cast<int>(random_() % 640) - 330);
    return std::strtod(text.c_str(), nullptr);
  }

  std::mt19937_64 random_;
};

class Checker {
 public:
  void Check(double value) {
    ++checked_;
    const std::string text(norvale::RenderNumber(value).View());
    const std::string error = rule_.Check(value, text);
    if (error.empty()) return;
    // The count goes up before the comparison, so failures past the twentieth are counted but not
    // printed. %a shows the double exactly.
    if (++failed_ <= 20) std::printf("%a: \"%s\": %s\n", value, text.c_str(), error.c_str());
  }
  void CheckBothSigns(double value) {
    Check(value);
    Check(-value);
  }

  [[nodiscard]] std::uint64_t Checked() const { return checked_; }
  [[nodiscard]] std::uint64_t Failed() const { return failed_; }

 private:
  norvale::oracle::ShortestRule rule_;
  std::uint64_t checked_ = 0;
  std::uint64_t failed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const auto options = norvale::differential::ParseRunOptions(argc, argv, {20261216, 10'000'000});
  if (!options) return 2;
  Checker checker;
  // From the smallest subnormal to the largest power of two: 2098 powers, 4196 checks.
  for (int power = -1074; power <= 1023; ++power) checker.CheckBothSigns(std::ldexp(1.0, power));
  for (int power = -324; power <= 308; ++power) {
    const double nearest = std::strtod(("1e" + std::to_string(power)).c_str(), nullptr);
    for (int step = -3; step <= 3; ++step) {
      // Adding to the bit pattern moves to neighbouring doubles.
      checker.Check(std::bit_cast<double>(std::bit_cast<std::uint64_t>(nearest) + step));
    }
  }
  RandomDoubles doubles(options->seed);
  // These come on top of the 8627 fixed checks, so the total printed exceeds the count asked for.
  for (std::uint64_t i = 0; i < options->count; ++i) checker.Check(doubles.Next());

  std::printf("rendering, seed %llu: %llu doubles\n", static_cast<unsigned long long>(options->seed),
              static_cast<unsigned long long>(checker.Checked()));
  std::printf("%llu passed, %llu failed\n",
              static_cast<unsigned long long>(checker.Checked() - checker.Failed()),
              static_cast<unsigned long long>(checker.Failed()));
  return checker.Failed() == 0 ? 0 : 1;
}
