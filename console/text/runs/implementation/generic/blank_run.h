#pragma once

// BlankRun: blocks of ASCII blanks by one mask, or where they repeat the
// bytes a short period before them by comparison, other blocks that repeat
// the blanks before them by comparison too, any other block by where its
// blanks begin; then FinishRun.
#include "console/text/runs/implementation/generic/blank_starts.h"
#include "console/text/runs/implementation/generic/repeated_blanks.h"

// After a block of ASCII blanks that ends at at: where the blocks that
// repeat the bytes a short period before them end, at itself where the next
// block does not. Such a block is ASCII blanks too, by the bytes of the block
// before, and a comparison a vector tells it, cheaper than the test of every
// blank. The period is looked for by the first vector of the block, then
// the whole block. A function of its own, so that the loop of the ASCII
// blanks keeps its constants in registers.
[[gnu::noinline]] inline std::size_t RepeatedAsciiBlankBlocks(const char* text, std::size_t at,
                                                              std::size_t size) {
  constexpr unsigned kLongestPeriod = 16;
  if (!BlockFits(at, size)) return at;
  const char* p = text + at;
  unsigned period = 1;
  while (period <= kLongestPeriod && !(Vector::All(Vector::Same(Vector::Load(p), Vector::Load(p - period))) &&
                                       RepeatsBytesBefore(p, period))) {
    ++period;
  }
  if (period > kLongestPeriod) return at;
  while (BlockFits(at, size) && RepeatsBytesBefore(text + at, period)) at += kBlock;
  return at;
}

// Where the blocks of ASCII blanks from at end, as many as follow one
// another up to most of them, one character a byte. A loop of its own, so
// that its constants stay in registers: inlined into BlankRunOf, they were
// loaded afresh every block, slower on " \t\n" repeated (reading_bench
// LongBlankRun).
[[gnu::noinline]] inline std::size_t AsciiBlankBlocksUpTo(const char* text, std::size_t at, std::size_t size,
                                                          std::size_t most) {
  if (!BlockFits(at, size)) return at;
  // The last start from which a block fits, or of the most-th block: one
  // comparison a block.
  const std::size_t fits = size - kBlock - Vector::kBytes;
  const std::size_t last = fits - at < (most - 1) * kBlock ? fits : at + (most - 1) * kBlock;
  while (at <= last && AllInBlock(text + at, AsciiBlanks)) at += kBlock;
  return at;
}

// Where the blocks of ASCII blanks from at end. Most long runs of them
// repeat a few (spaces, or a line break and an indent), and are taken after
// their first block as RepeatedAsciiBlankBlocks; where its search finds no
// period, the next kUntriedAfterFailure blocks are taken by their test
// alone, and after a second failure in a row kUntriedAfterFailures, so that
// blanks at random pay next to nothing for the search.
inline std::size_t AsciiBlankBlocks(const char* text, std::size_t at, std::size_t size) {
  constexpr std::size_t kUntriedAfterFailure = 32;
  constexpr std::size_t kUntriedAfterFailures = 256;
  std::size_t before_search = 1;  // blocks to take by their test before the next search
  for (;;) {
    const std::size_t end = AsciiBlankBlocksUpTo(text, at, size, before_search);
    if (end != at + before_search * kBlock) return end;
    at = end;
    const std::size_t row_end = RepeatedAsciiBlankBlocks(text, at, size);
    if (row_end != at) {
      before_search = 1;
    } else {
      before_search = before_search == 1 ? kUntriedAfterFailure : kUntriedAfterFailures;
    }
    at = row_end;
  }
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
