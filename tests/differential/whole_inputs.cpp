// Writes whole standard inputs for runs of the program, one file each:
// blanks of every kind, a word (mostly a function name, sometimes another
// word in any script or with malformed bytes), blanks, a number token from
// the token generator, and something after it that must stay unread. For
// comparing two builds of the program run by run.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <span>
#include <string>
#include <string_view>

#include "tests/differential/run_options.h"
#include "tests/differential/token_generator.h"

namespace {

class InputGenerator {
 public:
  explicit InputGenerator(std::uint64_t seed) : random_(seed), tokens_(seed) {}

  std::string Next() {
    std::string input = Blanks(Below(3));
    input += Word();
    if (OneIn(20)) return input;  // no number at all
    input += OneIn(10) ? "" : Blanks(1 + Below(3));
    input += tokens_.Next();
    input += After();
    return input;
  }

 private:
  std::string Blanks(std::size_t count) {
    static constexpr auto kBlanks = std::to_array<std::string_view>({
        " ",
        " ",
        "\t",
        "\n",
        "\r\n",
        "\r",
        "\v",
        "\f",
        "\u0085",
        "\u00A0",
        "\u1680",
        "\u2003",
        "\u2028",
        "\u2029",
        "\u202F",
        "\u205F",
        "\u3000",
    });
    std::string blanks;
    for (std::size_t i = 0; i < count; ++i) blanks += Pick(kBlanks);
    if (OneIn(50)) blanks += std::string(70000 + Below(70000), ' ');  // across the first blocks
    return blanks;
  }

  std::string Word() {
    static constexpr auto kWords = std::to_array<std::string_view>({
        "cos", "sin", "tng", "ctng", "cos", "sin", "tng", "ctng", "tan", "COS", "cosine",
        "\u043A\u043E\u0441",  // Cyrillic
        "\xF0\x9F\x98\x80",    // an emoji
        "\uFEFFcos",           // a byte-order mark in front
        "cos\xA0",             // a lone continuation byte
        "\xE2\x82",            // a sequence cut short
        "\xED\xA0\x80",        // a surrogate
        "ctng\xC0\xAF",        // an overlong form
    });
    // Braces would pick the initializer-list constructor: two characters.
    if (OneIn(40)) return std::string(100 + Below(200), 'w');  // NOLINT(modernize-return-braced-init-list)
    return std::string(Pick(kWords));
  }

  std::string After() {
    static constexpr auto kAfter = std::to_array<std::string_view>({
        "",
        "\n",
        "\r\n",
        " rest\n",
        " tng 45",
        "x",
        "3",
        ".5",
        "p",
        "e5",
        "\xE2\x82\x41 rest",  // a sequence cut short by an A
        "\xE2\x80\xA8more",
        "\xF0\x9F\x98",
        "_1",
    });
    return std::string(Pick(kAfter));
  }

  std::string_view Pick(std::span<const std::string_view> choices) { return choices[Below(choices.size())]; }
  std::size_t Below(std::size_t bound) {
    return static_cast<std::size_t>(norvale::differential::DrawBelow(random_, bound));
  }
  bool OneIn(std::size_t n) { return Below(n) == 0; }

  std::mt19937_64 random_;
  norvale::differential::TokenGenerator tokens_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " DIRECTORY [--seed S] [--count N]\n";
    return 2;
  }
  const auto options = norvale::differential::ParseRunOptions(argc - 1, argv + 1, {20261216, 2000});
  if (!options) return 2;
  std::filesystem::create_directories(argv[1]);
  InputGenerator inputs(options->seed);
  for (std::uint64_t i = 0; i < options->count; ++i) {
    std::array<char, 32> name{};
    const int length =
        std::snprintf(name.data(), name.size(), "/input-%05llu", static_cast<unsigned long long>(i));
    std::ofstream(argv[1] + std::string(name.data(), static_cast<std::size_t>(length)), std::ios::binary)
        << inputs.Next();
  }
  return 0;
}
