// Whole streams read by ScanInput from memory in blocks of every size from
// one byte up, against the reading model: blanks and words in every UTF-8
// length and in long runs, malformed sequences of every kind (overlong,
// surrogates, above U+10FFFF, cut short, also by a block's end), and number
// tokens with underscores in every legal and illegal place; and a character
// limit that half of them reach, inside runs of every kind. What is stored,
// the count, the failure and the bytes taken must be what the model says.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "console/reading/char_reader.h"
#include "console/reading/read_operands.h"
#include "console/scan_input.h"
#include "tests/differential/printable.h"
#include "tests/differential/run_options.h"
#include "tests/differential/token_generator.h"
#include "tests/oracle/scan_model.h"
#include "tests/support/byte_feed.h"
#include "tests/support/encoded_blanks.h"

namespace {

using norvale::testing::kEncodedBlanks;

// Non-blank characters of every length, malformed bytes and sequences of
// every kind, and the lead bytes of blanks gone wrong.
constexpr auto kWordPieces = std::to_array<std::string_view>({
    "c",
    "o",
    "s",
    "7",
    "_",
    std::string_view("\0", 1),
    "\x1C",
    "\xC3\xA9",
    "\xD0\xB6",
    "\xD0\xBE",
    "\xDF\xBF",
    "\xE0\xA0\x80",
    "\xE2\x80\x8B",
    "\xE2\x82\xAC",
    "\xE3\x80\x81",
    "\xED\x9F\xBF",
    "\xEF\xBB\xBF",
    "\xEF\xBF\xBD",
    "\xF0\x9F\x98\x80",
    "\xF4\x8F\xBF\xBF",
    "\x80",
    "\xBF",
    "\xC0\xAF",
    "\xC1",
    "\xF5",
    "\xFF",
    "\xC2",
    "\xE2\x82",
    "\xF0\x9F\x98",
    "\xE0\x80\xAF",
    "\xF0\x8F\xBF\xBF",
    "\xED\xA0\x80",
    "\xF4\x90\x80\x80",
    "\xC2\x41",
    "\xE3\x80\x41",
    "\xE2\x80\xC2",
    "\xE1\x9A",
});

class StreamGenerator {
 public:
  explicit StreamGenerator(std::uint64_t seed) : random_(seed), tokens_(seed) {}

  std::string Next() {
    std::string stream = Run(kEncodedBlanks, Length());
    stream += OneIn(4) ? std::string(Pick({"cos", "sin", "tng", "ctng"})) : Run(kWordPieces, 1 + Length());
    if (OneIn(16)) return stream;
    stream += Run(kEncodedBlanks, OneIn(8) ? 0 : 1 + Length());
    stream += OneIn(3) ? Underscored() : tokens_.Next();
    stream += OneIn(2) ? Run(kEncodedBlanks, Length()) : Run(kWordPieces, Length());
    return stream;
  }

  // Mostly the reading's own limit; often one within the stream, reached
  // inside a run.
  std::int64_t CharLimit(std::size_t stream_size) {
    if (OneIn(2)) return norvale::kCharLimit;
    return static_cast<std::int64_t>(Below(stream_size + 2));
  }

  std::size_t BlockSize() {
    if (OneIn(2)) return 1 + Below(40);
    return OneIn(4) ? norvale::kReadBlock : 1 + Below(4096);
  }

 private:
  // Mostly short, often past a sixteen-byte step, sometimes long.
  std::size_t Length() {
    switch (Below(4)) {
      case 0:
        return Below(4);
      case 1:
        return 4 + Below(30);
      case 2:
        return 30 + Below(200);
      default:
        return OneIn(10) ? 2000 + Below(5000) : Below(60);
    }
  }

  std::string Run(std::span<const std::string_view> pieces, std::size_t count) {
    // Often one piece over and over, as in a long word of one script, now
    // and then with another in between.
    const std::string_view only = pieces[Below(pieces.size())];
    const bool same = OneIn(2);
    std::string run;
    for (std::size_t i = 0; i < count; ++i) run += same && !OneIn(64) ? only : pieces[Below(pieces.size())];
    return run;
  }

  // Digits, hexadecimal or not, with underscores in legal and illegal
  // places: single, doubled, leading, trailing, beside the point, the
  // prefix and the exponent, in long runs.
  std::string Underscored() {
    const bool hex = OneIn(3);
    std::string token(Pick({"", "", "-", "+"}));
    if (hex) token += Pick({"0x", "0X", "0x_"});
    const auto digits = [&](std::size_t count) {
      std::string text = OneIn(10) ? "_" : "";
      for (std::size_t i = 0; i < count; ++i) {
        text += (hex ? "0123456789abcdefABCDEF" : "0123456789")[Below(hex ? 22 : 10)];
        if (OneIn(2)) text += OneIn(40) ? "__" : "_";
      }
      return text;
    };
    token += digits(Length());
    if (OneIn(2)) {
      token += '.';
      token += digits(Length());
    }
    if (hex || OneIn(2)) {
      token += hex ? "p" : Pick({"e", "E", "p"});
      token += Pick({"", "-", "+"});
      token += digits(Below(8));
    }
    return token;
  }

  std::string_view Pick(std::initializer_list<std::string_view> choices) {
    return choices.begin()[Below(choices.size())];
  }
  std::size_t Below(std::size_t bound) {
    return static_cast<std::size_t>(norvale::differential::DrawBelow(random_, bound));
  }
  bool OneIn(std::size_t n) { return Below(n) == 0; }

  std::mt19937_64 random_;
  norvale::differential::TokenGenerator tokens_;
};

// A word longer than the reader keeps is cut after whole characters.
bool KeptOf(std::string_view kept, std::string_view word) {
  if (word.size() <= norvale::kWordKept) return kept == word;
  return word.compare(0, kept.size(), kept) == 0 && kept.size() <= norvale::kWordKept &&
         kept.size() + 3 >= norvale::kWordKept;
}

bool SameNumber(double a, double b) {
  return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Shown(std::string_view stream) {
  std::string shown;
  for (const unsigned char c : stream.substr(0, 300)) shown += norvale::differential::Printable(c);
  if (stream.size() > 300) shown += "... (" + std::to_string(stream.size()) + " bytes)";
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = norvale::differential::ParseRunOptions(argc, argv, {20261216, 200'000});
  if (!options) return 2;
  StreamGenerator generator(options->seed);
  std::uint64_t mismatches = 0;
  for (std::uint64_t i = 0; i < options->count; ++i) {
    const std::string stream = generator.Next();
    const std::size_t block_size = generator.BlockSize();
    const std::int64_t limit = generator.CharLimit(stream.size());
    norvale::testing::ByteFeed feed(stream, std::nullopt, block_size);
    norvale::Word word;
    double x = 0;
    const norvale::ScanOutcome outcome = norvale::ScanInput(word, x, feed, limit);
    const norvale::oracle::ScanPrediction expected =
        norvale::oracle::PredictScan(stream, std::nullopt, limit);
    const bool same = outcome.count == expected.count && outcome.failure == expected.failure &&
                      KeptOf(word.View(), expected.tfunction) && feed.position == expected.taken &&
                      (!expected.x || SameNumber(x, *expected.x));
    if (!same && ++mismatches <= 20) {
      std::printf("blocks of %zu, limit %lld: \"%s\": count %d, %zu bytes taken; the model says %d, %zu\n",
                  block_size, static_cast<long long>(limit), Shown(stream).c_str(), outcome.count,
                  feed.position, expected.count, expected.taken);
    }
  }
  std::printf("reading, seed %llu: %llu streams, %llu mismatches\n",
              static_cast<unsigned long long>(options->seed), static_cast<unsigned long long>(options->count),
              static_cast<unsigned long long>(mismatches));
  return mismatches == 0 ? 0 : 1;
}
