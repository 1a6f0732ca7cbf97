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
// pass, until a blank or after `most` of them, when the cheaper paths are
// tried again. A loop of its own, whose many constants stay in registers
// across its blocks and out of the cheaper paths' loop; its count of blocks
// made once and the later bytes of sequences summed, for the fewest
// instructions a block besides the pass.
[[gnu::noinline]] inline DecidedRun DecideBlocks(const char* text, std::size_t at, std::size_t size,
                                                 std::size_t characters, std::uint64_t carried,
                                                 std::size_t most) {
  const std::size_t fit = BlocksThatFit(at, size);
  const std::size_t blocks = fit < most ? fit : most;
  std::size_t later = 0;  // bytes of the blocks passed that are not a character's first
  for (std::size_t n = 0; n < blocks; ++n, at += kBlock) {
    const char* p = text + at;
    const DecidedBlock decided = DecideAnyBlock(p, carried);
    const std::uint64_t may_begin = decided.may_begin_blank;
    unsigned end = kBlock;
    if constexpr (kBlankStartsInPass) {
      if (may_begin != 0) end = FirstSet(may_begin);
    } else if (may_begin != 0) {
      end = FirstBlankOf(p, may_begin);
    }
    if (end < kBlock) {
      characters += n * kBlock - later;
      return {at + end, characters + end - Count(decided.tails.here & Below(end)), 0, true};
    }
    later += Count(decided.tails.here);
    carried = decided.tails.beyond;
  }
  return {at, characters + blocks * kBlock - later, carried, false};
}

inline CharacterRun NonBlankRunOf(const char* text, std::size_t size) {
  std::size_t at = 0;
  std::size_t characters = 0;
  std::uint64_t carried = 0;
  WellFormedTries well_formed_tries;
  while (BlockFits(at, size)) {
    const char* p = text + at;
    const std::size_t blocks = BlocksThatFit(at, size);
    std::size_t continuations = 0;
    if (const std::size_t taken = well_formed_tries.Take(p, at == 0, carried, blocks, continuations)) {
      characters += taken * kBlock - continuations;
      at += taken * kBlock;
      carried = AskedFromBefore(text + at);
      continue;
    }
    Taken tails{0, 0};
    if (!PlainBlock(p, carried, tails)) {
      // At least eight blocks a call, for its constants, and as many as the
      // well-formed blocks rest, for the cheaper paths' tries between.
      constexpr std::size_t kFewestDecidedBlocks = 8;
      const std::size_t resting = well_formed_tries.BlocksBeforeTry();
      const DecidedRun decided =
          DecideBlocks(text, at, size, characters, carried,
                       resting > kFewestDecidedBlocks ? resting : kFewestDecidedBlocks);
      if (decided.blank) return {decided.at, decided.characters};
      well_formed_tries.Passed((decided.at - at) / kBlock);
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
