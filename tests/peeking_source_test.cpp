// The look-then-take machine that pipes and sockets share: wherever the
// blocks end, however the writer's pieces arrive, whether a look consumes its
// first byte or is refused, the reading gives what one byte at a time gives,
// and the stream keeps exactly the bytes the reading did not use.
#include "console/streams/peeking_source.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/scan_input.h"
#include "tests/support/byte_feed.h"
#include "tests/support/fake_peek.h"

namespace norvale {
namespace {

using testing::FakePeek;
using testing::FakeStream;
using testing::PeekBehaviour;

struct Scanned {
  Word tfunction;
  std::uint64_t x_bits;
  ScanOutcome outcome;
  std::string unread;
};

bool operator==(const Scanned& a, const Scanned& b) {
  return a.tfunction.View() == b.tfunction.View() && a.x_bits == b.x_bits &&
         a.outcome.count == b.outcome.count && a.outcome.failure == b.outcome.failure && a.unread == b.unread;
}

// Reading one byte per request is what the input is defined by.
Scanned OneByteAtATime(const std::string& input, std::optional<std::size_t> error_at) {
  testing::ByteFeed feed(input, error_at, 1);
  Scanned scanned{{}, 0, {}, ""};
  double x = 0;
  scanned.outcome = ScanInput(scanned.tfunction, x, feed);
  scanned.x_bits = std::bit_cast<std::uint64_t>(x);
  scanned.unread = feed.Unread();
  return scanned;
}

Scanned ThroughPeeks(const std::string& input, PeekBehaviour behaviour, std::size_t block_limit,
                     FakeStream& stream) {
  stream.bytes = input;
  Scanned scanned{{}, 0, {}, ""};
  double x = 0;
  {
    PeekingSource source(NewOnHeap<FakePeek>(stream, behaviour), block_limit);
    scanned.outcome = ScanInput(scanned.tfunction, x, source);
  }
  scanned.x_bits = std::bit_cast<std::uint64_t>(x);
  scanned.unread = stream.Unread();
  return scanned;
}

constexpr auto kInputs = std::to_array<std::string_view>({
    "cos 60 tng 45",
    "sin -30\r\nnext",
    "\343\200\200sin\342\200\250-30\342\200\251z",  // three-byte blanks
    "cos 7\360\237\230A rest",                      // a malformed sequence ends the number
    "cos infinity",
    "tng 0x1.8p1_0/",
    "cos",
    "",
    "cos\24060",
});

struct NamedBehaviour {
  const char* name;
  bool takes_first_byte;
  std::size_t refuses_from;

  [[nodiscard]] PeekBehaviour With(std::size_t piece,
                                   std::optional<std::size_t> error_at = std::nullopt) const {
    PeekBehaviour behaviour;
    behaviour.takes_first_byte = takes_first_byte;
    behaviour.refuses_from = refuses_from;
    behaviour.piece = piece;
    behaviour.error_at = error_at;
    return behaviour;
  }
};

const auto kBehaviours = std::to_array<NamedBehaviour>({
    {"looks consume nothing", false, SIZE_MAX},
    {"looks take their first byte", true, SIZE_MAX},
    {"looking refused at once", false, 0},
    {"first byte taken, then looking refused", true, 0},
    {"looking refused from the third look", false, 2},
    {"first byte taken, refused from the second look", true, 1},
});

TEST(PeekingSource, ReadsAsOneByteAtATimeDoesWhereverBlocksAndPiecesEnd) {
  for (const std::string_view text : kInputs) {
    const std::string input(text);
    const Scanned expected = OneByteAtATime(input, std::nullopt);
    for (const NamedBehaviour& named : kBehaviours) {
      for (const std::size_t piece :
           {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{SIZE_MAX}}) {
        for (const std::size_t block_limit :
             {std::size_t{1}, std::size_t{2}, std::size_t{4}, std::size_t{SIZE_MAX}}) {
          SCOPED_TRACE(input + ", " + named.name + ", pieces of " + std::to_string(piece) + ", blocks of " +
                       std::to_string(block_limit));
          FakeStream stream;
          EXPECT_TRUE(ThroughPeeks(input, named.With(piece), block_limit, stream) == expected);
          EXPECT_FALSE(stream.took_more_than_shown);
          EXPECT_FALSE(stream.asked_after_end_or_error);
        }
      }
    }
  }
}

TEST(PeekingSource, StopsAtAReadErrorAsOneByteAtATimeDoes) {
  const std::string input = "cos 60 tng 45";
  for (std::size_t error_at = 0; error_at <= 8; ++error_at) {
    const Scanned expected = OneByteAtATime(input, error_at);
    for (const NamedBehaviour& named : kBehaviours) {
      SCOPED_TRACE(named.name + std::string(", error at ") + std::to_string(error_at));
      FakeStream stream;
      const Scanned scanned = ThroughPeeks(input, named.With(3, error_at), SIZE_MAX, stream);
      EXPECT_EQ(scanned.outcome.failure, expected.outcome.failure);
      EXPECT_EQ(scanned.outcome.count, expected.outcome.count);
      EXPECT_EQ(scanned.tfunction.View(), expected.tfunction.View());
      EXPECT_FALSE(stream.asked_after_end_or_error);
    }
  }
}

// A look that shows the whole rest is taken only as far as it was used.
TEST(PeekingSource, TakesOnlyTheBytesTheReadingUsed) {
  FakeStream stream;
  const Scanned scanned = ThroughPeeks("cos 60 tng 45", PeekBehaviour{}, SIZE_MAX, stream);
  EXPECT_EQ(scanned.unread, "tng 45");
  EXPECT_EQ(stream.looks, 1);
}

}  // namespace
}  // namespace norvale
