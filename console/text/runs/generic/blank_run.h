#pragma once

// BlankRun: blocks of ASCII blanks by one mask, blocks that repeat the
// blanks before them by comparison, any other block by where its blanks
// begin; then FinishRun.
#include "console/text/runs/generic/blank_starts.h"
#include "console/text/runs/generic/repeated_blanks.h"

// Whole blocks while the loads of Classify and the look past the block stay
// within the text.
inline bool BlockFits(std::size_t at, std::size_t size) { return at + kBlock + Vector::kBytes <= size; }

inline CharacterRun BlankRunOf(const char* text, std::size_t size) {
  std::size_t at = 0;
  std::size_t characters = 0;
  std::uint64_t carried = 0;
  RepeatedBlanks repeated;
  for (; BlockFits(at, size); at += kBlock) {
    const char* p = text + at;
    if (repeated.Take(p, characters)) {
      carried = AskedFromBefore(p + kBlock);
      continue;
    }
    const bool ascii = carried == 0 && AsciiBlock(p);
    const Blanks blanks = ascii ? Blanks{BlockBits(p, AsciiBlanks), {0, 0}} : FindBlanks(p);
    const std::uint64_t covered = blanks.starts | blanks.later.here | carried;
    if (covered != ~std::uint64_t{0}) {
      const unsigned end = FirstClear(covered);
      return {at + end, characters + Count(blanks.starts & Below(end))};
    }
    characters += Count(blanks.starts);
    carried = blanks.later.beyond;
    if (at > 0) repeated.Learn(p, blanks.starts);
  }
  return FinishRun(text, size, {at + FirstClear(carried), characters}, true);
}
