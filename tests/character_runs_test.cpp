#include "console/text/runs/character_runs.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <random>
#include <string>
#include <vector>

#include "console/text/utf8.h"
#include "tests/support/character_runs_by_definition.h"
#include "tests/support/encoded_blanks.h"
#include "tests/support/run_implementations.h"

namespace norvale {

void PrintTo(const CharacterRun& run, std::ostream* os) {
  *os << run.bytes << " bytes, " << run.characters << " characters";
}

namespace {

using testing::RunImplementation;
using testing::RunImplementations;
using testing::RunOneByOne;

// Alternately the run of non-blanks and the run of blanks from the start of
// text on, each held against the decoding rules, to the end of the text.
void WalkRuns(const RunImplementation& implementation, std::string_view text, const char* what) {
  std::size_t at = 0;
  bool blanks = false;
  for (int empty = 0; at < text.size() && empty < 2; blanks = !blanks) {
    const std::string_view rest = text.substr(at);
    const CharacterRun run = blanks ? implementation.blank_run(rest) : implementation.non_blank_run(rest);
    ASSERT_EQ(run, RunOneByOne(rest, blanks)) << implementation.name << ", " << what << ", at byte " << at;
    at += run.bytes;
    empty = run.bytes == 0 ? empty + 1 : 0;
  }
  ASSERT_GE(at + 4, text.size()) << implementation.name << ", " << what << ": stuck";
}

TEST(CharacterRuns, TakeWholeCharactersOfOneKind) {
  struct Case {
    const char* what;
    std::string text;
    CharacterRun blanks;
    CharacterRun non_blanks;
  };
  const auto cases = std::to_array<Case>({
      {"ASCII word then a blank", "cos 60", {0, 0}, {3, 3}},
      {"blanks of every length", " \xC2\xA0\xE3\x80\x80\xE2\x80\xA8x", {9, 4}, {0, 0}},
      {"a Cyrillic word", "\xD0\xB6\xD0\xB6\xE2\x80\x83", {0, 0}, {4, 2}},
      {"malformed bytes are characters",
       "\xFF\x80\xC0\xE2\x82"
       "A ",
       {0, 0},
       {6, 6}},
      {"a blank cut by the end", "  \xE3\x80", {2, 2}, {0, 0}},
      {"a word cut by the end", "ab\xF0\x9F\x98", {0, 0}, {2, 2}},
      {"not a blank: U+2010, U+180E, U+FEFF", "\xE2\x80\x90\xE1\xA0\x8E\xEF\xBB\xBF ", {0, 0}, {9, 3}},
  });
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const Case& c : cases) {
      EXPECT_EQ(implementation.blank_run(c.text), c.blanks) << implementation.name << ": " << c.what;
      EXPECT_EQ(implementation.non_blank_run(c.text), c.non_blanks) << implementation.name << ": " << c.what;
    }
  }
}

// Texts of every length across the 16-byte steps, made of characters of
// every UTF-8 length, every blank and malformed sequences of every kind,
// and long runs of one kind so that the bulk paths carry characters across
// their steps.
TEST(CharacterRuns, AgreeWithTheDecodingRulesEverywhere) {
  const std::vector<std::string> blanks(testing::kEncodedBlanks.begin(), testing::kEncodedBlanks.end());
  const std::vector<std::string> others = {
      "a", "7", "_", std::string(1, '\0'), "\x7F", "\xC3\xA9", "\xD0\xB6", "\xDF\xBF", "\xE0\xA0\x80",
      "\xE2\x80\x8B", "\xE2\x82\xAC", "\xE3\x80\x81", "\xE1\x9A\x81", "\xED\x9F\xBF", "\xEF\xBF\xBD",
      "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF",
      // Malformed: continuation and never-lead bytes, cut sequences, overlong
      // forms, surrogates, above U+10FFFF, and leads of blanks gone wrong.
      "\x80", "\xBF", "\xC0", "\xC1", "\xF5", "\xFF", "\xC2", "\xE2\x82", "\xF0\x9F\x98", "\xE0\x80\xAF",
      "\xF0\x8F\xBF\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC2\x41", "\xE3\x80\x41", "\xE2\x80\xC2\xA0",
      "\xE1\x9A"};
  const std::vector<RunImplementation> implementations = RunImplementations();
  std::mt19937 random(2026);
  for (int trial = 0; trial < 30000; ++trial) {
    std::string text;
    const std::size_t pieces = random() % 120;
    const bool blank_heavy = random() % 2 == 0;
    for (std::size_t i = 0; i < pieces; ++i) {
      const bool blank = blank_heavy ? random() % 8 != 0 : random() % 8 == 0;
      const std::vector<std::string>& from = blank ? blanks : others;
      text += from[random() % from.size()];
    }
    for (std::size_t start = 0; start < text.size(); start += 1 + random() % 5) {
      const std::string_view rest = std::string_view(text).substr(start);
      for (const RunImplementation& implementation : implementations) {
        ASSERT_EQ(implementation.blank_run(rest), RunOneByOne(rest, true))
            << implementation.name << ": " << ::testing::PrintToString(std::string(rest));
        ASSERT_EQ(implementation.non_blank_run(rest), RunOneByOne(rest, false))
            << implementation.name << ": " << ::testing::PrintToString(std::string(rest));
      }
    }
  }
}

// The bulk paths decide 64 bytes at a time and carry into the next block
// the bytes a sequence near the end asks for; a cut sequence there must
// give those bytes back as characters of their own, and a blank must end
// the word wherever it stands. Each piece is put at every place around the
// first block ends of a long well-formed word.
TEST(CharacterRuns, DecideCutSequencesAndBlanksAcrossBlockEnds) {
  const auto pieces = std::to_array<std::string>({"\xC2", "\xD0", "\xE2\x82", "\xF0\x9F\x98", "\xE0\x80\xAF",
                                                  "\xF0\x8F\xBF\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                                  "\x80", "\xFF", "\xC2\xA0", "\xC3\xA9\xC2\x85", "\xD0\xC2",
                                                  "\xD0\xC0", "\xFF\x80", "\xE4\x80"});
  std::string tail = "b";
  for (int i = 0; i < 100; ++i) tail += "\xD0\xB6";
  tail += "\x80";  // a stray continuation byte
  for (int i = 0; i < 20; ++i) tail += "\xD0\xB6";
  tail += " ";
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const std::string& piece : pieces) {
      for (std::size_t at = 0; at < 200; ++at) {
        std::string text(at, 'a');
        text += piece;
        text += tail;
        ASSERT_EQ(implementation.non_blank_run(text), RunOneByOne(text, false))
            << implementation.name << ": " << ::testing::PrintToString(piece) << " at " << at;
      }
    }
  }
}

// In the middle of a long word of one script, blocks are taken whole once
// the kind of characters that takes them is found, after up to ten blocks.
// Each piece that such a block must not take, or takes as characters of
// their own (leads that no continuation byte follows), is put at every place
// around the block ends that follow, in words of characters of one byte
// (ASCII, or malformed bytes), two, three and four that go on or end soon
// after it.
TEST(CharacterRuns, DecidePiecesInTheMiddleOfLongWordsOfEveryScript) {
  const auto pieces = std::to_array<std::string>({" ",
                                                  "\x01",
                                                  "\xC2\xA0",
                                                  "\xE3\x80\x80",
                                                  "\xE2\x80\xA8",
                                                  "\xC2",
                                                  "\xE4\xB8",
                                                  "\xF0\x9F\x98",
                                                  "\xF0\x8F\xBF\xBF",
                                                  "\xF0\x80",
                                                  "\xE0\xA0\x80",
                                                  "\xED\x9F\xBF",
                                                  "\xED\xA0\x80",
                                                  "\xF4\x8F\xBF\xBF",
                                                  "\xF5",
                                                  "\xC0",
                                                  "\x80",
                                                  "\xBF\xBF",
                                                  "\xD0\xD0\xB6",
                                                  "\xF0\x9F\xD0\xB6",
                                                  "\xC3\xA9",
                                                  "\xE4",
                                                  "\xE3xy",
                                                  "\xF0xyz",
                                                  "\xC1x",
                                                  "\xE0\x9F\xBF",
                                                  "\xE1\x9A\x80",
                                                  "\xE2\x80\x8A",
                                                  "\xE2\x80\x8B",
                                                  "\xE2\x80\xAF",
                                                  "\xE2\x81\x9F",
                                                  "\xE3\x80\x81",
                                                  "\xC3\xA9\xE3\x81\x82"});
  // Thai, kana with its comma and quotation marks among emoji hold leads
  // (E0, E3, E2) that may begin blanks or take a narrower first
  // continuation; Hangul past U+D000 one with a narrower one (ED).
  const auto scripts = std::to_array<std::string>(
      {"a", "\xFF", "\xD0\xB6", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xE0\xB8\x81",
       "\xE3\x81\x82\xE3\x80\x81", "\xED\x95\x9C", "\xE2\x80\x9C\xF0\x9F\x98\x80"});
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const std::string& script : scripts) {
      std::string word;
      while (word.size() < 900) word += script;
      std::string short_end;  // too short for another block: the blocks' run stops where the piece is
      while (short_end.size() < 12) short_end += script;
      for (const std::string& piece : pieces) {
        for (const std::string* after : {&word, &short_end}) {
          for (std::size_t shift = 0; shift < 80; ++shift) {
            std::string text(shift, 'a');
            text.append(word).append(piece).append(*after).append(" ");
            ASSERT_EQ(implementation.non_blank_run(text), RunOneByOne(text, false))
                << implementation.name << ": " << ::testing::PrintToString(piece) << " after "
                << ::testing::PrintToString(script) << ", then " << after->size() << " bytes, shifted by "
                << shift;
          }
        }
      }
    }
  }
}

// A word of characters of every length, malformed pieces, a control and
// characters that begin as blanks do, long enough that its blocks are decided
// a pass each and the tries of well-formed blocks rest their longest; then a
// well-formed word that the cheaper paths take again (two-byte letters
// beside Chinese among them), a piece, and the first word again. The count
// and the bytes carried over must survive each handover between the paths,
// and the piece end the word or join it where it stands.
TEST(CharacterRuns, HandOverBetweenMixedAndWellFormedStretchesOfALongWord) {
  const std::string mixed_piece =
      "o\x1C\xC3\xA9\xD0\xB6\xDF\xBF\xE0\xA0\x80\xE2\x80\x8B\xE2\x82\xAC\xE3\x80\x81\xED\x9F\xBF\xEF\xBB\xBF"
      "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\x80\xBF\xC0\xAF\xC1\xF5\xFF\xC2\xE2\x82";
  std::string mixed;
  while (mixed.size() < 3000) mixed += mixed_piece;
  const auto scripts =
      std::to_array<std::string>({"\xD0\xB6", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xC3\xA9\xE4\xB8\xAD"});
  const auto pieces =
      std::to_array<std::string>({" ", "\xE3\x80\x80", "\xE2\x80\xA8", "\xC2\xA0", "\xE2\x80\x8B",
                                  "\xE3\x80\x81", "\xF0\x9F\x98", "\xED\xA0\x80", "\xC3\xA9"});
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const std::string& script : scripts) {
      std::string word;
      while (word.size() < 1500) word += script;
      for (const std::string& piece : pieces) {
        for (std::size_t shift = 0; shift < 64; shift += 5) {
          std::string text(shift, 'a');
          text.append(mixed).append(word).append(piece).append(mixed).append(" ");
          ASSERT_EQ(implementation.non_blank_run(text), RunOneByOne(text, false))
              << implementation.name << ": " << ::testing::PrintToString(piece) << " after "
              << ::testing::PrintToString(script) << ", shifted by " << shift;
        }
      }
    }
  }
}

// Words of leads that stand alone, which the two-byte blocks take as
// characters of their own, and a letter now and then, so that blocks are
// tried after it, at every shift: the blocks given back where a run of them
// ends, each whose last lead would ask past it, hand the count over to the
// next path at one whose tail fits.
TEST(CharacterRuns, GiveBackTheBlocksWhoseLastLeadsWouldAskPastThem) {
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const char* lead : {"\xC1", "\xE4", "\xF5"}) {
      std::string unit;
      while (unit.size() < 40) unit += lead;
      unit += "x";
      std::string word;
      while (word.size() < 1200) word += unit;
      for (std::size_t shift = 0; shift < 64; ++shift) {
        std::string text(shift, 'a');
        text.append(word).append(" ");
        ASSERT_EQ(implementation.non_blank_run(text), RunOneByOne(text, false))
            << implementation.name << ": " << ::testing::PrintToString(lead) << ", shifted by " << shift;
      }
    }
  }
}

// Every code point, in order (long words of each length of sequence, the
// blanks between), and each between two blanks outside ASCII.
TEST(CharacterRuns, TakeEveryCodePointAsTheDecodingRulesDo) {
  std::string in_order;
  std::string among_blanks;
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // no surrogate is encoded
    in_order += EncodeUtf8(c).View();
    among_blanks.append("\xE3\x80\x80\xC2\xA0").append(EncodeUtf8(c).View());
  }
  for (const RunImplementation& implementation : RunImplementations()) {
    WalkRuns(implementation, in_order, "every code point in order");
    WalkRuns(implementation, among_blanks, "every code point among blanks");
  }
}

// Every byte that may not begin a character, or begins one of two bytes or
// more, followed by every byte: the well-formed pairs, the cut sequences,
// the overlong forms, surrogates and code points above U+10FFFF among them,
// in words of two-byte characters and among blanks.
TEST(CharacterRuns, TakeEveryLeadOrContinuationFollowedByEveryByte) {
  std::string in_words;
  std::string among_blanks;
  for (unsigned first = 0x80; first <= 0xFF; ++first) {
    for (unsigned second = 0x00; second <= 0xFF; ++second) {
      const std::string pair = {static_cast<char>(first), static_cast<char>(second)};
      in_words.append("\xD0\xB6\xD0\xB6").append(pair);
      among_blanks.append("\xE2\x80\x83\xE2\x80\x83").append(pair);
    }
  }
  for (const RunImplementation& implementation : RunImplementations()) {
    WalkRuns(implementation, in_words, "pairs in a word");
    WalkRuns(implementation, among_blanks, "pairs among blanks");
  }
}

// Long runs of one blank or of a short cycle of them, which the bulk paths
// take by comparing each block with the bytes a cycle before, with a piece
// that breaks the cycle put at every place of their first blocks.
TEST(CharacterRuns, DecidePiecesInLongRunsOfRepeatedBlanks) {
  const auto cycles = std::to_array<std::string>({
      "\xC2\xA0", "\xE3\x80\x80", "\xE3\x80\x80\xC2\xA0\xE2\x80\xA8", "\xC2\x85 \t",
      "\xE2\x80\x80\xE2\x80\x8A",
      "\xE1\x9A\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xC2\xA0",      // 16 bytes
      "\xE1\x9A\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80",  // 18 bytes
  });
  const auto pieces = std::to_array<std::string>({"x", "\xC2", "\xE3\x80", "\xE3\x80\x41", "\xC2\xA1",
                                                  "\xE2\x80\x8B", "\xE2\x80\x8A", "\x80", "\xFF", " ",
                                                  "\xE3\x81\x80", "\xE2\x80\xA8\xE2\x80\xA8"});
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const std::string& cycle : cycles) {
      std::string run;
      while (run.size() < 500) run += cycle;
      for (const std::string& piece : pieces) {
        for (std::size_t at = 60; at < 300; ++at) {
          std::string text = run;
          text.insert(at, piece);
          ASSERT_EQ(implementation.blank_run(text), RunOneByOne(text, true))
              << implementation.name << ": " << ::testing::PrintToString(piece) << " at " << at << " in "
              << ::testing::PrintToString(cycle);
        }
      }
    }
  }
}

// Runs of blanks that repeat with periods of every odd part up to 15, long
// enough that their blocks are taken as one row, each cut at every length
// over a stretch of as many blocks as the cycle after which their bytes
// repeat: the row's count is its first blocks', once a cycle, and those left.
TEST(CharacterRuns, CountLongRowsOfRepeatedBlanksWhateverTheirPeriod) {
  const auto cycles = std::to_array<std::string>({
      "\xC2\xA0",                                                      // 2 bytes: every block the same
      "\xE3\x80\x80",                                                  // 3
      "\xE3\x80\x80\xC2\xA0",                                          // 5
      "\xE3\x80\x80\xE2\x80\xA8 ",                                     // 7
      "\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80\xE3\x80\x80",  // 15
  });
  constexpr std::size_t kBlock = 64;
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const std::string& cycle : cycles) {
      std::string run;
      while (run.size() < kBlock * 40) run += cycle;
      for (std::size_t length = kBlock * 20; length < kBlock * 36; ++length) {
        const std::string text = run.substr(0, length) + "x";
        ASSERT_EQ(implementation.blank_run(text), RunOneByOne(text, true))
            << implementation.name << ": " << length << " bytes of " << ::testing::PrintToString(cycle);
      }
    }
  }
}

// Long runs of ASCII blanks made of stretches that repeat a cycle of every
// period up to and past the longest one looked for, blanks at random between,
// and now and then a blank outside ASCII, so that stretches taken by
// comparison with the bytes a period before start and end at every place,
// after searches that find a period and after searches that rest; each run
// ends in a word, or at the text's end.
TEST(CharacterRuns, TakeLongRunsOfAsciiBlanksThatRepeatOrNot) {
  const std::string ascii_blanks = " \t\n\v\f\r";
  const auto outside_ascii = std::to_array<std::string>({"\xC2\xA0", "\xE3\x80\x80"});
  const auto endings = std::to_array<std::string>({"x", ""});  // a word, or the text's end
  const std::vector<RunImplementation> implementations = RunImplementations();
  std::mt19937 random(2027);
  for (int trial = 0; trial < 400; ++trial) {
    std::string text;
    for (std::size_t stretch = random() % 6; stretch > 0; --stretch) {
      std::string cycle;
      for (std::size_t length = 1 + random() % 18; length > 0; --length)
        cycle += ascii_blanks[random() % ascii_blanks.size()];
      const bool at_random = random() % 4 == 0;
      for (std::size_t length = random() % 3000; length > 0; --length)
        text += at_random ? ascii_blanks[random() % ascii_blanks.size()] : cycle[length % cycle.size()];
      if (random() % 3 == 0) text += outside_ascii[random() % outside_ascii.size()];
    }
    text += endings[random() % endings.size()];
    for (std::size_t start = 0; start < text.size() && start < 200; start += 1 + random() % 90) {
      const std::string_view rest = std::string_view(text).substr(start);
      for (const RunImplementation& implementation : implementations) {
        ASSERT_EQ(implementation.blank_run(rest), RunOneByOne(rest, true))
            << implementation.name << ", trial " << trial << ", from " << start;
      }
    }
  }
}

// A block whose first character is a blank of another length than the rest:
// the period of the blanks that follow is not that character's length, and
// the bytes after the run that repeat its last byte are no blanks.
TEST(CharacterRuns, FindThePeriodOfRepeatedBlanksWhereTheRunChangesBlank) {
  const auto runs = std::to_array<std::string>({"\xE3\x80\x80", "\xC2\xA0", "\xE2\x80\xA8\xC2\x85"});
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const std::string& run : runs) {
      for (std::size_t spaces = 0; spaces < 70; ++spaces) {
        for (std::size_t copies = 0; copies < 40; ++copies) {
          std::string text(spaces, ' ');
          for (std::size_t i = 0; i < copies; ++i) text += run;
          text += std::string(150, run.back());
          text += "x";
          ASSERT_EQ(implementation.blank_run(text), RunOneByOne(text, true))
              << implementation.name << ": " << spaces << " spaces, " << copies << " times "
              << ::testing::PrintToString(run);
        }
      }
    }
  }
}

// Words far longer than the blocks between two sums of the count's byte
// lanes, in every script, cut short at every length near their end.
TEST(CharacterRuns, CountLongWordsOfEveryScript) {
  const auto scripts =
      std::to_array<std::string>({"\xD0\xB6", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", "\xD0\xB6z"});
  for (const RunImplementation& implementation : RunImplementations()) {
    for (const std::string& script : scripts) {
      std::string word;
      while (word.size() < 100000) word += script;
      for (std::size_t cut = 0; cut < 200; cut += 7) {
        const std::string_view text = std::string_view(word).substr(0, word.size() - cut);
        ASSERT_EQ(implementation.non_blank_run(text), RunOneByOne(text, false))
            << implementation.name << ": " << ::testing::PrintToString(script) << ", cut by " << cut;
      }
    }
  }
}

}  // namespace
}  // namespace norvale
