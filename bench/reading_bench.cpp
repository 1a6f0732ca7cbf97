// Reading and converting long operands from memory, in bytes per second: the
// reader's block scanning and the bounded conversion, without the system
// calls of a real descriptor.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "console/reading/char_reader.h"
#include "console/scan_input.h"
#include "tests/support/byte_feed.h"
#include "tests/support/conversions/convert_number.h"

namespace {

// Each input repeats piece up to size bytes, behind what comes first.
std::string Repeated(const std::string& first, const std::string& piece, std::size_t size) {
  // The loop overshoots and resize cuts back to exactly size bytes, so the last piece may be
  // partial. With a 3-byte character and 1048576 bytes, one byte is left over: a lone lead byte
  // ends the text.
  std::string text = first;
  while (text.size() < size) text += piece;
  text.resize(size);
  return text;
}

// expected_count is 1 where only the word is to be stored and 2 where the number is stored as
// well. The text is built once, ahead of the timed loop, so only the scanning is measured.
void ScanLongInput(benchmark::State& state, const std::string& first, const std::string& piece,
                   int expected_count) {
  // The blank in " rest" ends the long operand before the input does. Where the long part is a
  // word or blanks, "rest" stands in the number's place and is none, so the count stays 1.
  norvale::testing::ByteFeed feed(Repeated(first, piece, static_cast<std::size_t>(state.range(0))) + " rest",
                                  std::nullopt, norvale::kReadBlock);
  for ([[maybe_unused]] const auto& _ : state) {
    // All iterations share one feed; without the rewind the second would start where the first
    // stopped.
    feed.position = 0;
    norvale::Word word;
    double x = 0;
    const norvale::ScanOutcome outcome = norvale::ScanInput(word, x, feed);
    // Keeps a scan that stopped early from being reported as a fast one.
    if (outcome.count != expected_count) state.SkipWithError("the input was not read as intended");
    benchmark::DoNotOptimize(x);
  }
  // The five bytes of " rest" are left out of the rate.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

// Long integers overflow, and unended hexadecimal tokens fail their syntax,
// after every character has been read.
void DecimalToken(benchmark::State& state) { ScanLongInput(state, "cos 1", "2345678901", 1); }
// The value is close to 1e-10, well within range, so the number is stored and the count is 2.
void DecimalFraction(benchmark::State& state) { ScanLongInput(state, "cos 0.", "0000000001", 2); }
void FractionOfZeros(benchmark::State& state) { ScanLongInput(state, "cos 0.", "0", 2); }
void HexadecimalToken(benchmark::State& state) { ScanLongInput(state, "cos 0x1", "2345abcdef", 1); }
void UnderscoredToken(benchmark::State& state) { ScanLongInput(state, "cos 1", "_000", 1); }
void UnderscoreEveryDigit(benchmark::State& state) { ScanLongInput(state, "cos 1", "_1", 1); }
void LongWord(benchmark::State& state) { ScanLongInput(state, "", "cosine", 1); }
void LongBlankRun(benchmark::State& state) { ScanLongInput(state, "cos", " \t\n", 1); }
void UnicodeBlankRun(benchmark::State& state) { ScanLongInput(state, "cos", "\u3000\u00A0\u2028", 1); }
void CyrillicWord(benchmark::State& state) { ScanLongInput(state, "", "\u0436", 1); }
void ChineseWord(benchmark::State& state) { ScanLongInput(state, "", "\u4E2D", 1); }
void EmojiWord(benchmark::State& state) { ScanLongInput(state, "", "\U0001F600", 1); }
// 0xFF can begin no UTF-8 sequence, so every byte is a fault of its own.
void MalformedWord(benchmark::State& state) { ScanLongInput(state, "", "\xFF", 1); }
void ThaiWord(benchmark::State& state) {
  ScanLongInput(state, "", "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22", 1);
}
void JapaneseWord(benchmark::State& state) {
  ScanLongInput(state, "", "\u65E5\u672C\u8A9E\u306E\u6587\u3001\u304B\u306A\u3002", 1);
}

void ConvertTokenText(benchmark::State& state) {
  // The exponent goes on after the cut, so it is always whole. At 1 MiB the value is about
  // 1.2e1048570, which no double can hold.
  const std::string token = Repeated("1", "2345678901", static_cast<std::size_t>(state.range(0))) + "e-5";
  for ([[maybe_unused]] const auto& _ : state) benchmark::DoNotOptimize(norvale::ConvertNumberToken(token));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

constexpr std::int64_t kKiB = 1 << 10;
constexpr std::int64_t kMiB = 1 << 20;

// Three sizes show whether the rate holds as the token grows; work that grew with the square of
// the length would make it fall.
BENCHMARK(DecimalToken)->Arg(kKiB)->Arg(kMiB)->Arg(64 * kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecimalFraction)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(FractionOfZeros)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(HexadecimalToken)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnderscoredToken)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnderscoreEveryDigit)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(LongWord)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(LongBlankRun)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnicodeBlankRun)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(CyrillicWord)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChineseWord)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmojiWord)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(MalformedWord)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThaiWord)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(JapaneseWord)->Arg(kMiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(ConvertTokenText)->Arg(kMiB)->Unit(benchmark::kMicrosecond);

}  // namespace

// Defines main, so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
