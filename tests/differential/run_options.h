#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

namespace norvale::differential {

// --seed S and --count N; the defaults are the fixed run that CI makes.
// --share D runs one D-th of the default count (at least one case), for a
// build whose every case is slow under an emulator.
struct RunOptions {
  std::uint64_t seed;
  std::uint64_t count;
};

// Anything else gets the usage line, and no options.
inline std::optional<RunOptions> ParseRunOptions(int argc, char** argv, RunOptions defaults) {
  RunOptions options = defaults;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 0);
    if (name == "--seed") {
      options.seed = value;
    } else if (name == "--count") {
      options.count = value;
    } else if (name == "--share" && value > 0) {
      options.count = std::max<std::uint64_t>(defaults.count / value, 1);
    } else {
      std::cerr << "usage: " << argv[0] << " [--seed S] [--count N | --share D]\n";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace norvale::differential
