// The reading model must give the documented outcomes, or agreeing with it
// proves nothing.
#include "tests/oracle/scan_model.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace norvale::oracle {
namespace {

struct Reading {
  const char* input = nullptr;
  const char* word = nullptr;
  // Empty where no number may be stored, which differs from a stored zero.
  std::optional<double> x;
  ScanFailure failure{};
  // The bytes that must still be in the stream. A character read and put back counts as taken, so
  // "cos 60 tng 45" leaves "tng 45" without its blank.
  const char* unread = nullptr;
  std::optional<std::size_t> error_at = std::nullopt;
  std::int64_t char_limit = std::int64_t{1} << 30;
};

TEST(ScanModel, GivesTheDocumentedOutcomes) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // In "cos na5" the n and a stay in the token after the match with nan breaks off, so na5 is
  // taken whole and fails as syntax. E2 82 41 is malformed at its third byte: E2 gives one U+FFFD,
  // 82 is decoded again and gives another, then comes A. With a limit of 2, U+3000 is the first
  // character and U+0436 the second; that one is put back and read again, so the word still gets
  // it.
  const auto kReadings = std::to_array<Reading>({
      {"cos 60\n", "cos", 60, ScanFailure::none, ""},
      {"  sin\n\n45\n", "sin", 45, ScanFailure::none, ""},
      {"cos 60 tng 45", "cos", 60, ScanFailure::none, "tng 45"},
      {"cos infinity", "cos", kInf, ScanFailure::none, "inity"},
      {"cos +nan", "cos", std::nullopt, ScanFailure::syntax, "an"},
      {"cos abc", "cos", std::nullopt, ScanFailure::syntax, "bc"},
      {"cos 12abc", "cos", 12, ScanFailure::none, "bc"},
      {"cos na5", "cos", std::nullopt, ScanFailure::syntax, ""},
      {"cos 1.2.3", "cos", 1.2, ScanFailure::none, "3"},
      {"cos 1e2p3", "cos", 100, ScanFailure::none, "3"},
      {"cos 1e400", "cos", std::nullopt, ScanFailure::range, ""},
      {"cos\r\n60\r\n", "cos", 60, ScanFailure::none, "\n"},
      {"cos\xC2\xA0"
       "60",
       "cos", 60, ScanFailure::none, ""},
      {"cos\xA0"
       "60",
       "cos\xEF\xBF\xBD"
       "60",
       std::nullopt, ScanFailure::end_of_input, ""},
      {"\xEF\xBB\xBF"
       "cos 60",
       "\xEF\xBB\xBF"
       "cos",
       60, ScanFailure::none, ""},
      {"\xE2\x82\x41 1",
       "\xEF\xBF\xBD\xEF\xBF\xBD"
       "A",
       1, ScanFailure::none, ""},
      {"cos", "cos", std::nullopt, ScanFailure::end_of_input, ""},
      {" \n\t", "", std::nullopt, ScanFailure::end_of_input, ""},
      {"cosine 60", "", std::nullopt, ScanFailure::read, "ine 60", 3},
      {"cos 6012", "cos", std::nullopt, ScanFailure::read, "12", 6},
      // The limit counts characters, ends a word or a number where it falls,
      // and counts a character put back as not delivered.
      {"cos 60", "cos", std::nullopt, ScanFailure::end_of_input, " 60", std::nullopt, 3},
      {"\xE3\x80\x80\xD0\xB6\xD0\xB6 60", "\xD0\xB6", std::nullopt, ScanFailure::end_of_input, "\xD0\xB6 60",
       std::nullopt, 2},
      {"cos 6012", "cos", 60, ScanFailure::none, "12", std::nullopt, 6},
      {"cos 60 x", "cos", 60, ScanFailure::none, "x", std::nullopt, 7},
  });
  for (const Reading& reading : kReadings) {
    const std::string_view input = reading.input;
    const ScanPrediction prediction = PredictScan(input, reading.error_at, reading.char_limit);
    EXPECT_EQ(prediction.tfunction, reading.word) << input;
    EXPECT_EQ(prediction.x, reading.x) << input;
    EXPECT_EQ(prediction.failure, reading.failure) << input;
    // The count of taken bytes is at most the input's size, so substr cannot throw; at the very
    // end it gives an empty text.
    EXPECT_EQ(input.substr(prediction.taken), reading.unread) << input;
  }
}

}  // namespace
}  // namespace norvale::oracle
