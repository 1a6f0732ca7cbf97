// Every token from the generator must convert exactly as the MPFR oracle says:
// the same failure kind, or the same double bit for bit (any NaN for NaN).
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "console/convert_number_token.h"
#include "tests/differential/run_options.h"
#include "tests/differential/token_generator.h"
#include "tests/oracle/conversion_oracle.h"

namespace {

using norvale::ConversionFailure;
using norvale::Converted;

bool Same(const Converted<double>& a, const Converted<double>& b) {
  if (a.failure != b.failure) return false;
  if (a.failure != ConversionFailure::none) return true;
  if (std::isnan(a.value)) return std::isnan(b.value);
  return std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
}

std::string Describe(const Converted<double>& c) {
  if (c.failure == ConversionFailure::syntax) return "syntax failure";
  if (c.failure == ConversionFailure::range) return "range failure";
  char text[64];
  std::snprintf(text, sizeof text, "%a", c.value);
  return text;
}

// Printable, and short enough for a log line; the seed reproduces the whole.
std::string Shown(const std::string& token) {
  std::string shown;
  for (const unsigned char c : token.substr(0, 200)) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02X", c);
    shown += c >= 0x20 && c < 0x7F && c != '\\' ? std::string(1, static_cast<char>(c)) : escape;
  }
  if (token.size() > 200) shown += "... (" + std::to_string(token.size()) + " characters)";
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = norvale::differential::ParseRunOptions(argc, argv, {20261216, 1'000'000});
  norvale::differential::TokenGenerator generator(options.seed);
  std::uint64_t mismatches = 0;
  std::uint64_t by_kind[3] = {};
  for (std::uint64_t i = 0; i < options.count; ++i) {
    const std::string token = generator.Next();
    const Converted<double> ours = norvale::ConvertNumberToken(token);
    const Converted<double> oracle = norvale::oracle::ConvertTokenByOracle(token);
    ++by_kind[static_cast<int>(oracle.failure)];
    if (Same(ours, oracle)) continue;
    if (++mismatches <= 20) {
      std::printf("token \"%s\": ours %s, oracle %s\n", Shown(token).c_str(), Describe(ours).c_str(),
                  Describe(oracle).c_str());
    }
  }
  std::printf("conversion, seed %llu: %llu tokens (%llu values, %llu syntax, %llu range failures)\n",
              static_cast<unsigned long long>(options.seed), static_cast<unsigned long long>(options.count),
              static_cast<unsigned long long>(by_kind[0]), static_cast<unsigned long long>(by_kind[1]),
              static_cast<unsigned long long>(by_kind[2]));
  std::printf("%llu passed, %llu failed\n", static_cast<unsigned long long>(options.count - mismatches),
              static_cast<unsigned long long>(mismatches));
  return mismatches == 0 ? 0 : 1;
}
