#pragma once

// NonBlankRun: runs of well-formed blocks by comparison, plain blocks by
// where their leads ask for continuation bytes, any other block class by
// class; then FinishRun.
//
// Every blank outside ASCII begins with C2, E1, E2 or E3, and no lead byte
// is ever a continuation byte; so a blank can begin only at an ASCII blank
// or at one of those four bytes.
#include "console/text/runs/implementation/generic/blank_starts.h"
#include "console/text/runs/implementation/generic/plain_block.h"
#include "console/text/runs/implementation/generic/sequence_tails.h"
#include "console/text/runs/implementation/generic/well_formed_blocks.h"

// The bytes where a blank may begin: the ASCII blanks among the bytes up to
// 20, and the leads of the others.
static_assert(BlanksBeginWithin({{0x00, 0x20}, {0xC2, 0xC2}, {0xE1, 0xE3}}));
[[gnu::always_inline]] inline Register MayBeginBlank(Register b) {
  return Vector::Or(Vector::InRange(b, 0x00, 0x20),
                    Vector::Or(Vector::Equals(b, 0xC2), Vector::InRange(b, 0xE1, 0xE3)));
}

// Whether a blank begins at p, by its own bytes.
[[gnu::always_inline]] inline bool BlankBeginsAt(const char* p) {
  // Loops, not std::ranges::any_of, whose instances would be functions
  // shared with every other object (tests/own_symbols.py).
  const auto byte = [p](int i) { return static_cast<unsigned char>(p[i]); };
  bool blank = false;
  for (const ByteRange& range : kAsciiBlankRanges)
    blank = blank || (byte(0) >= range.low && byte(0) <= range.high);
  for (const TwoByteBlank& two : kTwoByteBlanks)
    blank = blank || (byte(0) == two.lead && byte(1) == two.second);
  for (const ThreeByteBlanks& three : kThreeByteBlanks) {
    blank = blank || (byte(0) == three.lead && byte(1) == three.second && byte(2) >= three.third_low &&
                      byte(2) <= three.third_high);
  }
  return blank;
}

// Where the first blank of the block from p begins, or 64, given the bytes
// where one may begin. A word holds few of them, characters that begin as
// blanks do, and each is decided by its own bytes for less than every
// blank pattern over the block costs; a block of many (kana, whose leads E3
// begin blanks too) takes the patterns. The patterns cost more the smaller
// the vector, and so do the bytes decided one by one instead.
[[gnu::always_inline]] inline unsigned FirstBlankOf(const char* p, std::uint64_t may_begin) {
  constexpr std::size_t kFewCandidates = 256 / Vector::kBytes;
  if (Count(may_begin) > kFewCandidates) {
    const std::uint64_t starts = FindBlanks(p).starts;
    return starts == 0 ? kBlock : FirstSet(starts);
  }
  for (; may_begin != 0; may_begin &= may_begin - 1) {
    const unsigned at = FirstSet(may_begin);
    if (BlankBeginsAt(p + at)) return at;
  }
  return kBlock;
}

inline CharacterRun NonBlankRunOf(const char* text, std::size_t size) {
  std::size_t at = 0;
  std::size_t characters = 0;
  std::uint64_t carried = 0;
  WellFormedTries well_formed_tries;
  for (; BlockFits(at, size); at += kBlock) {
    const char* p = text + at;
    const std::size_t blocks = (size - at - Vector::kBytes) / kBlock;  // as many as fit whole
    std::size_t continuations = 0;
    if (const std::size_t taken = well_formed_tries.Take(p, at == 0, carried, blocks, continuations)) {
      characters += taken * kBlock - continuations;
      at += (taken - 1) * kBlock;
      carried = AskedFromBefore(text + at + kBlock);
      continue;
    }
    Taken tails{0, 0};
    if (!PlainBlock(p, carried, tails)) {
      const unsigned end =
          AnyInBlock(p, MayBeginBlank) ? FirstBlankOf(p, BlockBits(p, MayBeginBlank)) : kBlock;
      tails = SequenceTails(p, carried);
      if (end < kBlock) return {at + end, characters + end - Count(tails.here & Below(end))};
    }
    characters += kBlock - Count(tails.here);
    carried = tails.beyond;
  }
  return FinishRun(text, size, {at + FirstClear(carried), characters}, false);
}
