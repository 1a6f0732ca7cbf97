#pragma once

// NonBlankRun: runs of well-formed blocks by comparison, plain blocks by
// where their leads ask for continuation bytes, and after one of one-byte
// characters those that follow by one test, any other block in one pass of
// masks; then FinishRun.
#include "console/text/runs/implementation/generic/blank_starts.h"
#include "console/text/runs/implementation/generic/nibble_block.h"
#include "console/text/runs/implementation/generic/plain_block.h"
#include "console/text/runs/implementation/generic/sequence_tails.h"
#include "console/text/runs/implementation/generic/well_formed_blocks.h"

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

// Where the first blank of the block from p begins, or 64, given the
// positions where one may begin. A word holds few of them, characters whose
// first two bytes are those of a blank, and each is decided by its own
// bytes for less than every blank pattern over the block costs; a block of
// many takes the patterns. The patterns cost more the smaller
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

// A block that the cheaper paths did not take: by the halves of its bytes
// where a vector looks them up in one step, else by comparisons.
[[gnu::always_inline]] inline DecidedBlock DecideAnyBlock(const char* p, std::uint64_t carried) {
  if constexpr (LooksUpInOneStep<Vector>) {
    return DecideBlockByNibbles<Vector>(p, carried);
  } else {
    return DecideBlock(p, carried);
  }
}

// Where DecideBlocks stopped: at the first blank, or after its blocks.
struct DecidedRun {
  std::size_t at;
  std::size_t characters;
  std::uint64_t carried;
  bool blank;  // at is where a blank begins
};

// Blocks from at that the cheaper paths did not take, each decided in one
// pass, until a blank or after kDecidedBlocks of them, when the cheaper
// paths are tried again. A loop of its own, whose many constants stay in
// registers across its blocks and out of the cheaper paths' loop.
[[gnu::noinline]] inline DecidedRun DecideBlocks(const char* text, std::size_t at, std::size_t size,
                                                 std::size_t characters, std::uint64_t carried) {
  constexpr int kDecidedBlocks = 8;
  for (int n = 0; n < kDecidedBlocks && BlockFits(at, size); ++n, at += kBlock) {
    const char* p = text + at;
    const DecidedBlock decided = DecideAnyBlock(p, carried);
    const std::uint64_t may_begin = decided.may_begin_blank;
    unsigned end = kBlock;
    if constexpr (kBlankStartsInPass) {
      if (may_begin != 0) end = FirstSet(may_begin);
    } else if (may_begin != 0) {
      end = FirstBlankOf(p, may_begin);
    }
    if (end < kBlock) return {at + end, characters + end - Count(decided.tails.here & Below(end)), 0, true};
    characters += kBlock - Count(decided.tails.here);
    carried = decided.tails.beyond;
  }
  return {at, characters, carried, false};
}

inline CharacterRun NonBlankRunOf(const char* text, std::size_t size) {
  std::size_t at = 0;
  std::size_t characters = 0;
  std::uint64_t carried = 0;
  WellFormedTries well_formed_tries;
  while (BlockFits(at, size)) {
    const char* p = text + at;
    const std::size_t blocks = (size - at - Vector::kBytes) / kBlock;  // as many as fit whole
    std::size_t continuations = 0;
    if (const std::size_t taken = well_formed_tries.Take(p, at == 0, carried, blocks, continuations)) {
      characters += taken * kBlock - continuations;
      at += taken * kBlock;
      carried = AskedFromBefore(text + at);
      continue;
    }
    Taken tails{0, 0};
    if (!PlainBlock(p, carried, tails)) {
      const DecidedRun decided = DecideBlocks(text, at, size, characters, carried);
      if (decided.blank) return {decided.at, decided.characters};
      at = decided.at;
      characters = decided.characters;
      carried = decided.carried;
      continue;
    }
    characters += kBlock - Count(tails.here);
    carried = tails.beyond;
    at += kBlock;
    if (tails.here == 0 && carried == 0) {  // a block of one-byte characters: most likely more follow
      const std::size_t end = SingleByteBlocks(text, at, size);
      characters += end - at;
      at = end;
    }
  }
  return FinishRun(text, size, {at + FirstClear(carried), characters}, false);
}
