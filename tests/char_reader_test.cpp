/*
 * Feeds bytes from memory to the character reader and checks the characters, counts and end states
 * that come out. Malformed input becomes replacement characters, while the end of the stream and a
 * read error are separate results that stay once reached. The feed records how far it was read,
 * how often it reported its end and how often bytes were given back, which shows what the reader
 * asked of the stream.
 */
#include "console/reading/char_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/text/utf8.h"
#include "tests/support/byte_feed.h"

namespace norvale {
namespace {

using testing::ByteFeed;

constexpr char32_t kFFFD = kReplacementCharacter;

// Stops at the first result that is not a character. The feed has no read error set, so the vector
// holds everything up to the end.
std::vector<char32_t> DecodeAll(const std::string& bytes) {
  ByteFeed feed{bytes};
  CharReader reader(feed);
  std::vector<char32_t> characters;
  for (CharRead read = reader.ReadChar(); read.kind == CharRead::Kind::character; read = reader.ReadChar()) {
    characters.push_back(read.character);
  }
  return characters;
}

struct Decoding {
  const char* what;
  std::string bytes;
  std::vector<char32_t> characters;
};

// Prints the case's name alone, which keeps malformed bytes out of the test output.
void PrintTo(const Decoding& d, std::ostream* os) { *os << d.what; }

class Utf8Decoding : public ::testing::TestWithParam<Decoding> {};

TEST_P(Utf8Decoding, GivesOneReplacementPerBadByte) {
  EXPECT_EQ(DecodeAll(GetParam().bytes), GetParam().characters) << GetParam().what;
}

// A sequence that fails costs one replacement for its first byte, and the bytes after it are
// decoded again from the start. In E2 82 41 the lead fails at 41, then 82 fails as a lone
// continuation, and 41 is still read as A.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decoding,
    ::testing::Values(Decoding{"ascii and NUL", std::string("a\0b", 3), {'a', 0, 'b'}},
                      Decoding{"two bytes", "\xC2\xA0", {0xA0}},
                      Decoding{"three bytes", "\xE2\x82\xAC", {0x20AC}},
                      Decoding{"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
                      Decoding{"byte-order mark", "\xEF\xBB\xBF", {0xFEFF}},
                      Decoding{"last before surrogates", "\xED\x9F\xBF", {0xD7FF}},
                      Decoding{"largest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
                      Decoding{"bad continuation is decoded afresh", "\xE2\x82\x41", {kFFFD, kFFFD, 'A'}},
                      Decoding{"lone continuation", "\xA0", {kFFFD}},
                      Decoding{"cut short by the end", "\xE2\x82", {kFFFD, kFFFD}},
                      Decoding{"four-byte form cut short", "\xF0\x9F\x98", {kFFFD, kFFFD, kFFFD}},
                      Decoding{"three held bytes", "\xF0\x9F\x98\x41", {kFFFD, kFFFD, kFFFD, 'A'}},
                      Decoding{"held lead completed from the stream", "\xE2\xE2\x82\xAC", {kFFFD, 0x20AC}},
                      Decoding{"surrogate", "\xED\xA0\x80", {kFFFD, kFFFD, kFFFD}},
                      Decoding{"overlong two bytes", "\xC0\xAF", {kFFFD, kFFFD}},
                      Decoding{"overlong three bytes", "\xE0\x80\xAF", {kFFFD, kFFFD, kFFFD}},
                      Decoding{"overlong four bytes", "\xF0\x8F\xBF\xBF", {kFFFD, kFFFD, kFFFD, kFFFD}},
                      Decoding{"above U+10FFFF", "\xF4\x90\x80\x80", {kFFFD, kFFFD, kFFFD, kFFFD}},
                      Decoding{"never a lead", "\xF5\xFF", {kFFFD, kFFFD}}));

TEST(CharReader, PutsBackOneCharacterAndCountsIt) {
  ByteFeed feed{"a\xE2\x41"};
  CharReader reader(feed);
  EXPECT_EQ(reader.ReadChar().character, U'a');
  // The reader must see 41 to know that E2 is cut short, so it now holds that byte for a later
  // read.
  EXPECT_EQ(reader.ReadChar().character, kFFFD);
  reader.UnreadChar();
  // Two were read and one put back. Reading it again counts it again, so the total below is 3 and
  // not 5.
  EXPECT_EQ(reader.Count(), 1);
  EXPECT_EQ(reader.ReadChar().character, kFFFD);
  EXPECT_EQ(reader.ReadChar().character, U'A');  // the held byte
  reader.UnreadChar();
  EXPECT_EQ(reader.ReadChar().character, U'A');
  EXPECT_EQ(reader.Count(), 3);
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::end);
}

// The first read meets the end while looking for a third byte. The held 82 and both end results
// must then come without asking the stream again, so four reads see one reported end.
TEST(CharReader, AsksAnEndedStreamNoMore) {
  ByteFeed feed{"\xE2\x82"};
  CharReader reader(feed);
  EXPECT_EQ(reader.ReadChar().character, kFFFD);
  EXPECT_EQ(reader.ReadChar().character, kFFFD);
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::end);
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::end);
  EXPECT_EQ(feed.ends_reported, 1);
}

TEST(CharReader, ReportsAReadErrorAndAsksTheStreamNoMore) {
  ByteFeed feed{"ab", 1};
  CharReader reader(feed);
  EXPECT_EQ(reader.ReadChar().character, U'a');
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::failure);
  EXPECT_TRUE(reader.Failed());
  // With the error gone the feed could deliver b, so the second failure has to come from the
  // reader's own memory of the first.
  feed.error_at.reset();
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::failure);
  EXPECT_EQ(feed.position, 1u);
}

TEST(CharReader, ReportsAReadErrorInsideASequence) {
  ByteFeed feed{"\xE2\x82\xAC", 2};
  CharReader reader(feed);
  // E2 82 has arrived when the error strikes. Unlike at the end of the stream, the bytes of the
  // unfinished sequence do not come out as replacements first.
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::failure);
}

TEST(CharReader, EndsAtTheCharacterLimit) {
  ByteFeed feed{"abcdef"};
  CharReader reader(feed, 3);
  EXPECT_EQ(reader.ReadChar().character, U'a');
  EXPECT_EQ(reader.ReadChar().character, U'b');
  EXPECT_EQ(reader.ReadChar().character, U'c');
  // Putting c back makes room under the limit of 3, so it can be read once more before the end is
  // reported.
  reader.UnreadChar();
  EXPECT_EQ(reader.ReadChar().character, U'c');
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::end);
  EXPECT_EQ(feed.Unread(), "def");
}

// Dropping the reader gives the stream back what the block held beyond the
// bytes taken; a character put back counts as taken.
TEST(CharReader, GivesBackTheBytesNotTakenWhenDropped) {
  ByteFeed feed{"ab de", std::nullopt, 64};
  {
    CharReader reader(feed);
    EXPECT_EQ(reader.ReadChar().character, U'a');
    EXPECT_EQ(reader.ReadChar().character, U'b');
    EXPECT_EQ(reader.ReadChar().character, U' ');
    reader.UnreadChar();
  }
  // The inner scope has closed, so the reader is destroyed by now. It had taken three of the five
  // bytes, the blank included.
  EXPECT_EQ(feed.give_backs, 1);
  EXPECT_EQ(feed.Unread(), "de");
}

// A run comes only from bytes already in the block, so an empty or short one does not mean that
// the digits are over; a caller goes on with ReadChar, which fetches the next block.
TEST(CharReader, ReadsADigitRunAtOnceWithinTheBlockAndTheLimit) {
  static constexpr AsciiSet kDigits("0123456789_");
  // Blocks of 6 bytes split the input into 12_4x5 and 678 with the two bytes of the last
  // character. The limit of 8 characters falls after the 7.
  ByteFeed feed{"12_4x5678\xC3\xA9", std::nullopt, 6};
  CharReader reader(feed, 8);
  EXPECT_EQ(reader.ReadDigitRun(kDigits).text, "");  // nothing in the block yet
  EXPECT_EQ(reader.ReadChar().character, U'1');
  const DigitRun run = reader.ReadDigitRun(kDigits);
  EXPECT_EQ(run.text, "2_4");  // up to the non-member
  EXPECT_EQ(run.facts.underscores, 1U);
  EXPECT_EQ(reader.ReadChar().character, U'x');
  reader.UnreadChar();
  EXPECT_EQ(reader.ReadDigitRun(kDigits).text, "");  // a character is pushed back
  EXPECT_EQ(reader.ReadChar().character, U'x');
  EXPECT_EQ(reader.ReadDigitRun(kDigits).text, "5");  // up to the end of the block
  EXPECT_EQ(reader.ReadChar().character, U'6');
  // The 6 was the seventh character, so one more fits. The 8 is a digit in the same block but
  // stays unread.
  EXPECT_EQ(reader.ReadDigitRun(kDigits).text, "7");  // up to the character limit
  EXPECT_EQ(reader.Count(), 8);
  EXPECT_EQ(reader.ReadChar().kind, CharRead::Kind::end);
}

}  // namespace
}  // namespace norvale
