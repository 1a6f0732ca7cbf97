// Every implementation of the runs, and the one the program chooses, over
// arbitrary bytes repeated into a text long enough for every bulk path (the
// first byte says how many times, the second where the text starts), against
// the definitions one character or byte at a time. The vector ones are
// reached directly, however short the text: the program itself takes AVX2
// and AVX-512 only on long ones.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/character_runs_by_definition.h"
#include "tests/support/digit_run_facts.h"
#include "tests/support/run_implementations.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

std::size_t CountOneByOne(std::string_view text, std::span<const norvale::ByteRange> ranges) {
  std::size_t count = 0;
  const auto in = [&](unsigned char byte) {
    return std::ranges::any_of(
        ranges, [byte](norvale::ByteRange range) { return byte >= range.low && byte <= range.high; });
  };
  while (count < text.size() && in(static_cast<unsigned char>(text[count]))) ++count;
  return count;
}

constexpr std::array kDecimalDigits = {norvale::ByteRange{'0', '9'}, norvale::ByteRange{'_', '_'}};
constexpr std::array kHexDigits = {norvale::ByteRange{'0', '9'}, norvale::ByteRange{'A', 'F'},
                                   norvale::ByteRange{'_', '_'}, norvale::ByteRange{'a', 'f'}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t repeats = 1 + data[0] % 128;
  const std::string piece(reinterpret_cast<const char*>(data + 2), size - 2);
  std::string repeated;
  for (std::size_t i = 0; i < repeats; ++i) repeated += piece;
  const std::string_view text =
      std::string_view(repeated).substr(std::min<std::size_t>(data[1] % 8, repeated.size()));
  static const std::vector<norvale::testing::RunImplementation> implementations =
      norvale::testing::RunImplementations();
  for (const norvale::testing::RunImplementation& implementation : implementations) {
    Require(implementation.blank_run(text) == norvale::testing::RunOneByOne(text, true));
    Require(implementation.non_blank_run(text) == norvale::testing::RunOneByOne(text, false));
    for (const std::span<const norvale::ByteRange> digits :
         {std::span<const norvale::ByteRange>(kDecimalDigits),
          std::span<const norvale::ByteRange>(kHexDigits)}) {
      const norvale::DigitRun run = implementation.digit_run(text, digits);
      Require(run.text.data() == text.data() && run.text.size() == CountOneByOne(text, digits));
      Require(run.facts == norvale::testing::DigitRunFactsByDefinition(run.text));
      Require(implementation.count_in_ranges(text, digits) == run.text.size());
    }
  }
  return 0;
}
