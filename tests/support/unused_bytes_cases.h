#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace norvale::testing {

// Inputs whose reading ends inside them, for the sources of every platform:
// what is stored, and the rest the stream must still hold however it was
// read in blocks.
struct UnusedBytesCase {
  std::string input;
  std::string tfunction;
  std::optional<double> x;  // when a number is stored
  std::string rest;         // left in the stream
};

// Octal escapes end after three digits: \240 and 60 are two things.
inline auto UnusedBytesCases() {
  return std::to_array<UnusedBytesCase>({
      {"cos 60 tng 45", "cos", 60, "tng 45"},
      {"sin -30\r\nnext", "sin", -30, "\nnext"},
      {"cos\302\24060\302\240rest", "cos", 60, "rest"},                  // no-break space, two bytes
      {"\343\200\200sin\342\200\250-30\342\200\251z", "sin", -30, "z"},  // three-byte blanks
      {"cos 7\342\202A rest", "cos", 7, " rest"},                        // a malformed sequence ends it
      {"\320\266 7\342\202A rest", "\320\266", 7, " rest"},              // a Cyrillic word
      {"cos 7\360\237\230A rest", "cos", 7, " rest"},                    // three bytes held
      {"cos infinity", "cos", INFINITY, "inity"},
      {"tng 0x1.8p1_0/", "tng", 1536, ""},
      {"ctng 1.5p3;", "ctng", 12, ""},
      {"cos 1e400 x", "cos", std::nullopt, "x"},
      {"cos\24060", "cos\357\277\27560", std::nullopt, ""},
  });
}

// Every block size that can cut a character, and two that cut none.
inline constexpr auto kBlockLimits = std::to_array<std::size_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 64, 1 << 20});

}  // namespace norvale::testing
