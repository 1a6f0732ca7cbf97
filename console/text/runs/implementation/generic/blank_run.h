#pragma once

// BlankRun: blocks of ASCII blanks by one mask, other blocks that repeat
// the blanks before them by comparison, any other block by where its blanks
// begin; then FinishRun.
#include "console/text/runs/implementation/generic/blank_starts.h"
#include "console/text/runs/implementation/generic/repeated_blanks.h"

// Where the blocks of ASCII blanks from at end, as many as follow one
// another, one character a byte. A loop of its own, so that its constants
// stay in registers: inlined into BlankRunOf, they were loaded afresh every
// block, slower on " \t\n" repeated (reading_bench LongBlankRun).
[[gnu::noinline]] inline std::size_t AsciiBlankBlocks(const char* text, std::size_t at, std::size_t size) {
  while (BlockFits(at, size) && AllInBlock(text + at, AsciiBlanks)) at += kBlock;
  return at;
}

inline CharacterRun BlankRunOf(const char* text, std::size_t size) {
  std::size_t at = 0;
  std::size_t characters = 0;
  std::uint64_t carried = 0;
  RepeatedBlanks repeated;
  while (BlockFits(at, size)) {
    if (carried == 0 && AsciiBlock(text + at)) {
      const std::size_t end = AsciiBlankBlocks(text, at, size);
      characters += end - at;
      at = end;
      if (!BlockFits(at, size)) break;
    }
    if (const std::size_t end = repeated.TakeRow(text, at, size, characters); end != at) {
      at = end;
      carried = AskedFromBefore(text + at);  // what the row's last bytes ask of the block after it
      continue;
    }
    const char* p = text + at;
    const Blanks blanks = FindBlanks(p);
    const std::uint64_t covered = blanks.starts | blanks.later.here | carried;
    if (covered != ~std::uint64_t{0}) {
      const unsigned end = FirstClear(covered);
      return {at + end, characters + Count(blanks.starts & Below(end))};
    }
    characters += Count(blanks.starts);
    carried = blanks.later.beyond;
    if (at > 0) repeated.Learn(p, blanks.starts);
    at += kBlock;
  }
  return FinishRun(text, size, {at + FirstClear(carried), characters}, true);
}
