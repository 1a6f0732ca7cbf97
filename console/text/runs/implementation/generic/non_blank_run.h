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
      const std::uint64_t blanks = !AnyInBlock(p, MayBeginBlank) ? 0 : FindBlanks(p).starts;
      tails = SequenceTails(p, carried);
      if (blanks != 0) {
        const unsigned end = FirstSet(blanks);
        return {at + end, characters + end - Count(tails.here & Below(end))};
      }
    }
    characters += kBlock - Count(tails.here);
    carried = tails.beyond;
  }
  return FinishRun(text, size, {at + FirstClear(carried), characters}, false);
}
