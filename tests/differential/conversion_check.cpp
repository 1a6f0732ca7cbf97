// Every token from the generator must convert exactly as the MPFR oracle says:
// the same failure kind, or the same double bit for bit (any NaN for NaN),
// converted as text and read by the grammar from a stream in blocks of random
// size. Every sixteenth token is also read by ScanInput behind a word, and
// must be read as the reading model says.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "console/reading/read_operands.h"
#include "console/scan_input.h"
#include "tests/differential/printable.h"
#include "tests/differential/run_options.h"
#include "tests/differential/token_generator.h"
#include "tests/oracle/conversion_oracle.h"
#include "tests/oracle/scan_model.h"
#include "tests/support/byte_feed.h"
#include "tests/support/conversions/convert_number.h"

namespace {

using norvale::ConversionFailure;
using norvale::Converted;

bool SameDouble(double a, double b) {
  if (std::isnan(a)) return std::isnan(b);
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Same(const Converted<double>& a, const Converted<double>& b) {
  if (a.failure != b.failure) return false;
  return a.failure != ConversionFailure::none || SameDouble(a.value, b.value);
}

std::string Describe(const Converted<double>& c) {
  if (c.failure == ConversionFailure::syntax) return "syntax failure";
  if (c.failure == ConversionFailure::range) return "range failure";
  std::array<char, 64> text{};
  const int length = std::snprintf(text.data(), text.size(), "%a", c.value);
  return {text.data(), static_cast<std::size_t>(length)};
}

// Printable, and short enough for a log line; the seed reproduces the whole.
std::string Shown(const std::string& token) {
  std::string shown;
  for (const unsigned char c : token.substr(0, 200)) shown += norvale::differential::Printable(c);
  if (token.size() > 200) shown += "... (" + std::to_string(token.size()) + " characters)";
  return shown;
}

// The token read by the reader's grammar from a stream in blocks of random
// size, as a long token arrives; nothing when the grammar takes less than
// the whole text (the reading model judges those).
std::optional<Converted<double>> ReadInBlocks(const std::string& token, std::mt19937_64& random) {
  norvale::testing::ByteFeed feed(token, std::nullopt, 1 + random() % (1 + token.size() / 3));
  norvale::CharReader reader(feed);
  const norvale::NumberToken number = norvale::ReadNumberToken(reader);
  if (static_cast<std::size_t>(reader.Count()) != token.size()) return std::nullopt;
  return number.Convert();
}

// "cos", the token and a tail, read by ScanInput in blocks of random size:
// what it stores and what it takes must be what the reading model predicts.
bool ReadsAsTheModelSays(const std::string& token, std::mt19937_64& random) {
  const std::string stream = "cos " + token + " tail";
  norvale::testing::ByteFeed feed(stream, std::nullopt, 1 + random() % 4096);
  norvale::Word word;
  double x = 0;
  const norvale::ScanOutcome outcome = norvale::ScanInput(word, x, feed);
  const norvale::oracle::ScanPrediction expected = norvale::oracle::PredictScan(stream, std::nullopt);
  return outcome.count == expected.count && outcome.failure == expected.failure &&
         word.View() == expected.tfunction && feed.position == expected.taken &&
         (!expected.x || SameDouble(x, *expected.x));
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = norvale::differential::ParseRunOptions(argc, argv, {20261216, 1'000'000});
  if (!options) return 2;
  norvale::differential::TokenGenerator generator(options->seed);
  std::mt19937_64 random(options->seed + 1);
  std::uint64_t mismatches = 0;
  std::array<std::uint64_t, 3> by_kind{};
  const auto report = [&](const std::string& token, const std::string& what) {
    if (++mismatches <= 20) std::printf("token \"%s\": %s\n", Shown(token).c_str(), what.c_str());
  };
  for (std::uint64_t i = 0; i < options->count; ++i) {
    const std::string token = generator.Next();
    const Converted<double> oracle = norvale::oracle::ConvertTokenByOracle(token);
    ++by_kind[static_cast<std::size_t>(oracle.failure)];
    const Converted<double> whole = norvale::ConvertNumberToken(token);
    const std::optional<Converted<double>> read = ReadInBlocks(token, random);
    if (!Same(whole, oracle)) report(token, "ours " + Describe(whole) + ", oracle " + Describe(oracle));
    if (read && !Same(*read, oracle))
      report(token, "read " + Describe(*read) + ", oracle " + Describe(oracle));
    if (i % 16 == 0 && !ReadsAsTheModelSays(token, random))
      report(token, "read otherwise than the model says");
  }
  std::printf("conversion, seed %llu: %llu tokens (%llu values, %llu syntax, %llu range failures)\n",
              static_cast<unsigned long long>(options->seed), static_cast<unsigned long long>(options->count),
              static_cast<unsigned long long>(by_kind[0]), static_cast<unsigned long long>(by_kind[1]),
              static_cast<unsigned long long>(by_kind[2]));
  std::printf("%llu mismatches\n", static_cast<unsigned long long>(mismatches));
  return mismatches == 0 ? 0 : 1;
}
