#pragma once

// Blocks in the middle of a long word, taken one after another by comparing
// each with itself one, two and three bytes on.
#include "console/text/runs/implementation/generic/nibble_block.h"
#include "console/text/runs/implementation/generic/plain_block.h"

// Whether the bytes past the block from p that its last leads ask for are
// continuation bytes, the first after the last byte within its narrower
// range (F0's from 90). With two-byte characters alone, only the last byte
// can ask, for one, and only C3 to DF: the other leads stand alone in those
// blocks, and AskedFromBefore, which reads any lead as whole, would take the
// bytes after one as its continuation.
template <int kLongest>
[[gnu::always_inline]] inline bool TailFits(const char* p) {
  const auto byte = [p](std::size_t i) { return static_cast<unsigned char>(p[i]); };
  const unsigned char last = byte(kBlock - 1);
  if constexpr (kLongest == 2) {
    const bool asks = last >= 0xC3 && last <= 0xDF;
    return (last < 0xC0 || (asks && FitsAsFirstContinuation(last, byte(kBlock)))) &&
           byte(kBlock - 2) < 0xE0 && byte(kBlock - 3) < 0xF0;
  }
  const bool first_fits = last < 0xC0 || FitsAsFirstContinuation(last, byte(kBlock));
  return first_fits && BeyondFits(p, AskedFromBefore(p + kBlock));
}

// Without 00 to 20 (the ASCII blanks and controls), C0 to C2 and E0 to E3,
// no blank begins in a block; nor, past ASCII, with a lead from C3 to DF,
// the only leads that ask in the two-byte blocks.
static_assert(BlanksBeginWithin({{0x00, 0x20}, {0xC0, 0xC2}, {0xE0, 0xE3}}));
static_assert(BlanksBeginWithin({{0x00, 0x20}, {0xC0, 0xC2}, {0xE0, 0xFF}}));

// The bytes C0 to C3 and E0 to E3, for the block's yes or no alone:
// 110000xx and 111000xx, those whose bits under 0xDC read 0xC0, a mask and
// one comparison, where the two ranges take two each and their union one
// more (on the portable word four operations against seventeen). The three-
// and four-byte blocks leave C3 out with them, which costs a block of both
// Latin-1 and longer characters this path.
[[gnu::always_inline]] inline Marks C0ToC3OrE0ToE3(Register b) {
  return Vector::EqualsForAny(Vector::And(b, Vector::Splat(0xDC)), 0xC0);
}

// Whether a blank of three bytes that kLead begins stands in the block from
// p, on the portable word: none where the lead does not stand; the lead's
// one blank, where its bytes are known (U+1680 of E1, U+3000 of E3), by one
// exact test of all three, since the CJK comma and full stop, E3 80 81 and
// 82, share U+3000's first two; else where the first two bytes of one
// stand, each such position then decided by its own bytes.
template <unsigned char kLead>
[[gnu::always_inline]] inline bool ThreeByteBlankOfLeadIn(const char* p) {
  if (!AnyInBlock(p, [](Register b) { return Vector::EqualsForAny(b, kLead); })) return false;
  constexpr ThreeByteBlanks kOnly = OnlyThreeByteBlankOf(kLead);
  if constexpr (kOnly.lead == kLead) {
    Marks found{};
    for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
      const Register differs =
          Vector::Or(Vector::Xor(Vector::Load(p + i), Vector::Splat(kOnly.lead)),
                     Vector::Or(Vector::Xor(Vector::Load(p + i + 1), Vector::Splat(kOnly.second)),
                                Vector::Xor(Vector::Load(p + i + 2), Vector::Splat(kOnly.third_low))));
      found = Vector::Or(found, Vector::EqualsForAny(differs, 0));
    }
    return Vector::Any(found);
  } else {
    const std::uint64_t may_begin = Classify(
        p, [](Register b0, Register b1, Register, Register) { return BlankLeadPairs<kLead>(b0, b1); });
    return FirstBlankOf(p, may_begin) < kBlock;
  }
}

// ThreeByteBlankOfLeadIn for every lead that begins a blank of three
// bytes; out of line, so that SetAsideLeadsFail's own tests keep their
// registers (on the portable word alone: NEON's check grew with it).
[[gnu::noinline]] inline bool ThreeByteBlankByLeadsIn(const char* p) {
  return ThreeByteBlankOfLeadIn<0xE1>(p) || ThreeByteBlankOfLeadIn<0xE2>(p) ||
         ThreeByteBlankOfLeadIn<0xE3>(p);
}

// Whether a blank of three bytes begins in the block from p, as the one
// pass of DecideAnyBlock finds them: by the halves of the bytes (which find
// those of two bytes as well), by comparisons of every such blank's bytes,
// or on the portable word lead by lead, since most text holds one of them
// (the kana E3, the quotation marks E2): ThreeByteBlankByLeadsIn.
[[gnu::always_inline]] inline bool ThreeByteBlankIn(const char* p) {
  if constexpr (LooksUpInOneStep<Vector>) {
    return BlankPastAsciiInByNibbles<Vector>(p);
  } else if constexpr (kBlankStartsInPass) {
    Marks blanks{};
    for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
      blanks = Vector::Or(blanks, ThreeByteBlankStarts(Vector::Load(p + i), Vector::Load(p + i + 1),
                                                       Vector::Load(p + i + 2)));
    }
    return Vector::Any(blanks);
  } else {
    return ThreeByteBlankByLeadsIn(p);
  }
}

// The leads of the block from p that the three-byte blocks set aside, C0
// to C3 and E0 to E3, checked here where any stands: C0 to C3 never stand
// in those blocks, E0's first continuation is from A0, and E1 to E3 may
// begin blanks. Each lead is checked with the bytes after it, past the
// block too, so that a block taken is whole by itself. Thai and the Indian
// scripts (E0), kana and the CJK punctuation (E3) and the quotation marks
// (E2) take it in most blocks.
[[gnu::always_inline]] inline bool SetAsideLeadsFailInPlace(const char* p) {
  Marks fails{};
  Marks blank_leads{};
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
    const Register b0 = Vector::Load(p + i);
    const Register b1 = Vector::Load(p + i + 1);
    // Both tests mark every lane where they hold, so their And marks every
    // lane where both do, and perhaps one after a lane where one does: a
    // block taken the slower way.
    const Marks e0 = Vector::And(Vector::EqualsForAny(b0, 0xE0), Vector::InRangeForAny(b1, 0x80, 0x9F));
    fails = Vector::Or(fails, Vector::Or(Vector::InRangeForAny(b0, 0xC0, 0xC3), e0));
    blank_leads = Vector::Or(blank_leads, Vector::InRangeForAny(b0, 0xE1, 0xE3));
  }
  if (Vector::Any(fails)) return true;
  if (!Vector::Any(blank_leads)) return false;
  // The one pass of a vector of 32 bytes or more takes such blocks for
  // less than the steps and this check together (docs/performance.md,
  // "Leads set aside").
  if constexpr (Vector::kBytes >= 32) return true;
  static_assert(BlanksBeginWithin({{0x00, 0x20}, {0xC2, 0xC2}, {0xE1, 0xE3}}));
  return ThreeByteBlankIn(p);
}

[[gnu::noinline]] inline bool SetAsideLeadsFailOutOfLine(const char* p) {
  return SetAsideLeadsFailInPlace(p);
}

// SetAsideLeadsFail out of line, so that the steps keep their registers;
// in place for a vector of a whole block, whose one step a block holds few
// values, and whose registers a call would spill (docs/performance.md,
// "AVX-512BW").
[[gnu::always_inline]] inline bool SetAsideLeadsFail(const char* p) {
  if constexpr (Vector::kBytes >= kBlock) return SetAsideLeadsFailInPlace(p);
  return SetAsideLeadsFailOutOfLine(p);
}

// The continuation bytes of the block from p: asked only where the last of
// a run of well-formed blocks is given back, so out of line.
[[gnu::noinline, gnu::cold]] inline std::size_t ContinuationsInBlock(const char* p) {
  return CountInBlock(p, [](Register b) { return Vector::ContinuationBytes(b); });
}

// The steps of a block unrolled for vectors of 16 bytes and more, where it
// saves the loop's own instructions; not for the portable word, whose eight
// steps unrolled hold more values than its registers and spill them
// (docs/performance.md, "Tails checked once a run of blocks").
constexpr int kWellFormedStepsUnrolled = Vector::kBytes >= 16 ? static_cast<int>(kBlock / Vector::kBytes) : 1;

// Blocks of a word in the middle of a run, as many as follow one another,
// each taken whole when it is well-formed and no blank can begin in it, for
// sequences of at most kLongest bytes (2, 3 or 4). The bytes before the
// first block must ask for what the block before carried (AskedFromBefore).
//
// For three bytes without ED and F0 and up, and with the leads the steps
// set aside (C0 to C3 and E0 to E3) only where SetAsideLeadsFail finds them
// whole; for four without those leads, ED and F4 and up (its blocks, emoji
// most of all, lost more to a register for the test than they gained:
// docs/performance.md, "Leads set aside"). Every lead but F0 then takes
// any continuation byte; for two bytes, the leads C3 to DF alone ask, and
// take any. The block is then well-formed exactly
// when a continuation byte stands where, and only where,
// a lead one, two or three places back asks for one, F0's first is from 90,
// and the continuation bytes its last leads ask for past it are there: a
// comparison of the block with itself one, two and three bytes on, with no
// mask per class of bytes. Adds the continuation bytes of the blocks taken to
// continuations, counted in byte lanes summed before they overflow.
template <int kLongest>
[[gnu::always_inline]] inline std::size_t WellFormedBlocks(const char* p, std::size_t blocks,
                                                           std::size_t& continuations) {
  constexpr std::size_t kSteps = kBlock / Vector::kBytes;  // a lane counts at most this many per block
  constexpr std::size_t kBlocksPerSum = 255 / kSteps;
  Register total = Vector::Splat(0);
  std::size_t until_sum = kBlocksPerSum;
  std::size_t taken = 0;
  for (; taken < blocks; ++taken, p += kBlock) {
    if (until_sum-- == 0) {
      continuations += Vector::SumBytes(total);
      total = Vector::Splat(0);
      until_sum = kBlocksPerSum - 1;
    }
    const Register before = total;  // kept for a block that is not taken
    Marks wrong{};
    Marks set_aside{};
#pragma GCC unroll kWellFormedStepsUnrolled
    for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
      const Register b = Vector::Load(p + i);
      const Register one_back = Vector::Load(p + i - 1);
      const Marks continuation = Vector::ContinuationBytes(b);
      // The bytes ruled out, which only the block's yes or no asks for:
      // by the tests for that alone, cheaper on the portable word; an Or of
      // them, or with exact tests, answers exactly whether any lane is marked.
      Marks asked{};
      Marks special{};
      if constexpr (kLongest == 2) {
        // Only C3 to DF ask: a continuation byte after any other lead is
        // unasked, and a lead that none follows is a character of its own,
        // as the decoder reads it. Every blank past ASCII is such another
        // lead and continuation bytes; one exact range where E0 and up and
        // C0 to C2 took two tests more.
        asked = Vector::InRange(one_back, 0xC3, 0xDF);
        special = Vector::InRangeForAny(b, 0x00, 0x20);
      } else if constexpr (kLongest == 3) {
        asked = Vector::Or(Vector::AtLeastC0(one_back), Vector::InRange(Vector::Load(p + i - 2), 0xE0, 0xFF));
        // F0 round to 20, and ED, whose Hangul words are seldom long: a test
        // of it among those set aside took the steps a register more.
        special = Vector::Or(Vector::InRangeForAny(b, 0xF0, 0x20), Vector::EqualsForAny(b, 0xED));
        set_aside = Vector::Or(set_aside, C0ToC3OrE0ToE3(b));
      } else {
        asked = Vector::Or(Vector::AtLeastC0(one_back),
                           Vector::Or(Vector::InRange(Vector::Load(p + i - 2), 0xE0, 0xFF),
                                      Vector::InRange(Vector::Load(p + i - 3), 0xF0, 0xFF)));
        special =
            Vector::Or(Vector::Or(Vector::InRangeForAny(b, 0xF4, 0x20), C0ToC3OrE0ToE3(b)),  // F4 round to 20
                       Vector::EqualsForAny(b, 0xED));
        // F0 before 80 to 8F. Both tests mark every lane that holds, so
        // their And marks every such pair, and only where one test marks
        // a lane after its first may it mark another: a block taken the
        // slower way.
        special = Vector::Or(
            special, Vector::And(Vector::EqualsForAny(one_back, 0xF0), Vector::InRangeForAny(b, 0x80, 0x8F)));
      }
      wrong = Vector::Or(wrong, Vector::Or(special, Vector::Xor(continuation, asked)));
      total = Vector::AddOnes(total, continuation);
    }
    // One test for the blocks with neither wrong bytes nor leads set aside.
    if (Vector::Any(Vector::Or(wrong, set_aside)) && (Vector::Any(wrong) || SetAsideLeadsFail(p))) {
      total = before;
      break;
    }
  }
  continuations += Vector::SumBytes(total);
  // A block taken after another checks every byte the other's last leads
  // ask for past it, as TailFits does, with its own bytes one, two and three
  // back; only the last block taken is left to TailFits, and given back
  // with its continuation bytes where its tail does not fit, and then the
  // one before it, which is the last in its turn.
  for (; taken > 0 && !TailFits<kLongest>(p - kBlock); --taken, p -= kBlock)
    continuations -= ContinuationsInBlock(p - kBlock);
  return taken;
}

// Where the blocks of a word are tried with WellFormedBlocks: only where the
// bytes before the block ask for what the block before carried, not for
// ASCII, which PlainBlock takes with less, and after a failed try not for a
// few blocks, so that text these blocks do not take does not pay for every
// try. Two-byte characters are tried first; each failed try turns to the
// next kind, three bytes, four, then two again, so a run of one script soon
// finds the cheapest kind that takes it.
class WellFormedTries {
 public:
  [[gnu::always_inline]] std::size_t Take(const char* p, bool first_block, std::uint64_t carried,
                                          std::size_t blocks, std::size_t& continuations) {
    if (first_block) return 0;
    if (untried_ > 0) {
      --untried_;
      return 0;
    }
    if (carried == 0 && AsciiBlock(p)) return 0;
    if (carried != AskedFromBefore(p)) return 0;
    const std::size_t taken = longest_ == 2   ? WellFormedBlocks<2>(p, blocks, continuations)
                              : longest_ == 3 ? WellFormedBlocks<3>(p, blocks, continuations)
                                              : WellFormedBlocks<4>(p, blocks, continuations);
    if (taken == 0) {
      ++failures_;
      untried_ = failures_ < 3 ? kUntriedAfterFailure : kUntriedAfterRound;
      longest_ = longest_ == 4 ? 2 : longest_ + 1;
    } else {
      failures_ = 0;
    }
    return taken;
  }

  // The blocks the other paths may take from here before the next try: the
  // one at hand and those still left after a failed try.
  [[nodiscard]] std::size_t BlocksBeforeTry() const { return untried_ + 1; }
  // After the other paths took `blocks` blocks, the first counted by Take.
  void Passed(std::size_t blocks) { untried_ = blocks - 1 >= untried_ ? 0 : untried_ - (blocks - 1); }

 private:
  // Blocks left to the other paths after a failed try: a text none of whose
  // blocks these tries take pays for one try in nine blocks. 0 and 32 did
  // no better within the machine's noise on the words of malformed bytes,
  // Chinese, emoji and Cyrillic (reading_bench MalformedWord, ChineseWord,
  // EmojiWord and CyrillicWord). Once every kind has failed in a row, the
  // text is of none of them (malformed pieces among characters of every
  // length), and a try in 65 blocks keeps the tries' cost near nothing; the
  // one pass takes the blocks between in one call (BlocksBeforeTry), whose
  // constants and the cheaper paths' tests before it cost every eight
  // blocks as much again as the tries.
  static constexpr std::size_t kUntriedAfterFailure = 8;
  static constexpr std::size_t kUntriedAfterRound = 64;

  std::size_t untried_ = 0;
  int failures_ = 0;  // tries failed in a row
  int longest_ = 2;   // the kind of blocks to try next: sequences of two bytes at most, three or four
};
