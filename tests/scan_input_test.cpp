#include "console/scan_input.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/reading/char_reader.h"
#include "tests/support/byte_feed.h"

namespace norvale {
namespace {

using testing::ByteFeed;

// Values that no reading produces, to tell "not written" from "written".
constexpr const char* kUnwrittenWord = "(unwritten)";
constexpr double kUnwrittenNumber = -12345.0;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr auto kNone = ScanFailure::none;
constexpr auto kEnd = ScanFailure::end_of_input;
constexpr auto kSyntax = ScanFailure::syntax;

struct Scan {
  std::string input;
  std::string tfunction;
  double x;
  int count;
  ScanFailure failure;
  std::string unread;
};

// Names the case by its input, bytes beyond printable ASCII in hex.
void PrintTo(const Scan& s, std::ostream* os) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  for (const char c : s.input) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      *os << c;
    } else {
      *os << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
    }
  }
}

class ScanInputTable : public ::testing::TestWithParam<Scan> {};

// Blocks of one byte read as the stream is defined; larger ones must change
// nothing, wherever their boundaries fall.
constexpr auto kBlockSizes = std::to_array<std::size_t>({1, 2, 3, 7, kReadBlock});

TEST_P(ScanInputTable, StoresCompleteOperandsAndLeavesTheRestUnread) {
  const Scan& expected = GetParam();
  for (const std::size_t block_size : kBlockSizes) {
    SCOPED_TRACE("blocks of " + std::to_string(block_size));
    ByteFeed feed{expected.input, std::nullopt, block_size};
    Word tfunction(kUnwrittenWord);
    double x = kUnwrittenNumber;
    const ScanOutcome outcome = ScanInput(tfunction, x, feed);
    EXPECT_EQ(tfunction.View(), expected.tfunction);
    if (std::isnan(expected.x)) {
      EXPECT_TRUE(std::isnan(x));
    } else {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(x), std::bit_cast<std::uint64_t>(expected.x)) << x;
    }
    EXPECT_EQ(outcome.count, expected.count);
    EXPECT_EQ(outcome.failure, expected.failure);
    EXPECT_EQ(feed.Unread(), expected.unread);
    EXPECT_EQ(feed.give_backs, 1);
    EXPECT_FALSE(feed.asked_after_end_or_error);
    EXPECT_FALSE(feed.asked_for_an_unused_block);
  }
}

INSTANTIATE_TEST_SUITE_P(
    WholeInputs, ScanInputTable,
    ::testing::Values(
        Scan{"cos 60\n", "cos", 60, 2, kNone, ""}, Scan{"  sin\n\n45\n", "sin", 45, 2, kNone, ""},
        Scan{"tng 1e2", "tng", 100, 2, kNone, ""}, Scan{"ctng 0x1p-2", "ctng", 0.25, 2, kNone, ""},
        Scan{"cos 1.5p3", "cos", 12, 2, kNone, ""},
        Scan{"cos 1.5P3", "cos", kUnwrittenNumber, 1, kSyntax, ""},
        Scan{"cos 1_000", "cos", 1000, 2, kNone, ""}, Scan{"cos inf", "cos", kInf, 2, kNone, ""},
        Scan{"cos infinity", "cos", kInf, 2, kNone, "inity"},
        Scan{"cos nan", "cos", std::numeric_limits<double>::quiet_NaN(), 2, kNone, ""},
        Scan{"cos -Inf", "cos", -kInf, 2, kNone, ""},
        Scan{"cos +nan", "cos", kUnwrittenNumber, 1, kSyntax, "an"},
        Scan{"cos abc", "cos", kUnwrittenNumber, 1, kSyntax, "bc"},
        Scan{"cos 12abc", "cos", 12, 2, kNone, "bc"},
        Scan{"cos na5", "cos", kUnwrittenNumber, 1, kSyntax, ""},
        Scan{"cos", "cos", kUnwrittenNumber, 1, kEnd, ""},
        Scan{"", kUnwrittenWord, kUnwrittenNumber, 0, kEnd, ""},
        Scan{" \r\n\t\n", kUnwrittenWord, kUnwrittenNumber, 0, kEnd, ""},
        Scan{"cos 1e400", "cos", kUnwrittenNumber, 1, ScanFailure::range, ""},
        Scan{"cos 1p2000", "cos", kInf, 2, kNone, ""},
        Scan{"cos 1p", "cos", kUnwrittenNumber, 1, kSyntax, ""},
        Scan{"cos 0x10", "cos", kUnwrittenNumber, 1, kSyntax, ""},
        Scan{"cos 0b101", "cos", 0, 2, kNone, "101"}, Scan{"cos 1.2.3", "cos", 1.2, 2, kNone, "3"},
        Scan{"cos 1e2p3", "cos", 100, 2, kNone, "3"}, Scan{"cos\r\n60\r\n", "cos", 60, 2, kNone, "\n"},
        // \u is UTF-8 encoded; the octal \240 is the lone byte A0.
        Scan{"cos\u00A060", "cos", 60, 2, kNone, ""},
        Scan{"cos\24060", "cos\uFFFD60", kUnwrittenNumber, 1, kEnd, ""},
        Scan{"\uFEFFcos 60", "\uFEFFcos", 60, 2, kNone, ""}, Scan{"COS 60", "COS", 60, 2, kNone, ""},
        Scan{"cos 60 tng 45", "cos", 60, 2, kNone, "tng 45"}));

// Unicode blanks separate, characters beyond ASCII end a number token, and
// the bytes a malformed sequence took are dropped with the reader.
INSTANTIATE_TEST_SUITE_P(Characters, ScanInputTable,
                         ::testing::Values(Scan{"\xE3\x80\x80sin\xE2\x80\xA8-30", "sin", -30, 2, kNone, ""},
                                           Scan{"tng 45\xE2\x82\xAC rest", "tng", 45, 2, kNone, " rest"},
                                           Scan{"cos 7\342\202A", "cos", 7, 2, kNone, ""},
                                           Scan{std::string("c\0s 1", 5), std::string("c\0s", 3), 1, 2, kNone,
                                                ""},
                                           Scan{"cos 0x1.8p1_0", "cos", 1536, 2, kNone, ""},
                                           Scan{"cos -0", "cos", -0.0, 2, kNone, ""}));

TEST(ScanInput, AReadErrorDiscardsTheOperandBeingRead) {
  struct Case {
    std::size_t error_at;
    std::string tfunction;
    int count;
  };
  for (const std::size_t block_size : kBlockSizes) {
    for (const Case& c : {Case{0, kUnwrittenWord, 0}, Case{2, kUnwrittenWord, 0}, Case{3, kUnwrittenWord, 0},
                          Case{4, "cos", 1}, Case{5, "cos", 1}}) {
      SCOPED_TRACE("error at " + std::to_string(c.error_at) + ", blocks of " + std::to_string(block_size));
      ByteFeed feed{"cos 60\n", c.error_at, block_size};
      Word tfunction(kUnwrittenWord);
      double x = kUnwrittenNumber;
      const ScanOutcome outcome = ScanInput(tfunction, x, feed);
      EXPECT_EQ(tfunction.View(), c.tfunction);
      EXPECT_EQ(x, kUnwrittenNumber);
      EXPECT_EQ(outcome.count, c.count);
      EXPECT_EQ(outcome.failure, ScanFailure::read);
      EXPECT_EQ(feed.position, c.error_at);  // the error came no earlier than at its byte
    }
  }
}

// "cos", then blanks up to 2^30 characters, then a digit, in large blocks.
class LongBlankRun final : public ByteSource {
 public:
  BlockRead Read(std::span<unsigned char> block) override {
    for (unsigned char& byte : block) {
      const std::int64_t i = produced_++;
      byte = i < 3 ? static_cast<unsigned char>("cos"[i]) : i < kCharLimit ? ' ' : '6';
    }
    return {BlockRead::Kind::bytes, block.size()};
  }
  void GiveBack(std::size_t unused) override { produced_ -= static_cast<std::int64_t>(unused); }
  [[nodiscard]] std::int64_t taken() const { return produced_; }

 private:
  std::int64_t produced_ = 0;
};

// Past 2^30 characters the input counts as ended, across both operands, and
// nothing beyond them is taken.
TEST(ScanInput, StopsAtTheCharacterLimit) {
  LongBlankRun source;
  Word tfunction;
  double x = kUnwrittenNumber;
  const ScanOutcome outcome = ScanInput(tfunction, x, source);
  EXPECT_EQ(tfunction.View(), "cos");
  EXPECT_EQ(x, kUnwrittenNumber);
  EXPECT_EQ(outcome.count, 1);
  EXPECT_EQ(outcome.failure, ScanFailure::end_of_input);
  EXPECT_EQ(source.taken(), kCharLimit);
}

}  // namespace
}  // namespace norvale
