// The runs without vector registers, for every processor: ASCII eight bytes
// at a time in a 64-bit word, the rest a character at a time.
#include <cstdint>

#include "console/text/runs/implementation/blank_bytes.h"
#include "console/text/runs/implementation/finish_run.h"
#include "console/text/runs/implementation/implementation.h"
#include "console/text/runs/implementation/portable/eight_bytes.h"

namespace norvale::runs::portable {
namespace {

// The high bit of every byte of word that lies in range. For a byte b below
// 0x80, b + (0x7F - high) sets the high bit exactly when b > high, and
// b + (0x80 - low) exactly when b >= low; no sum reaches 0x100, so no carry
// crosses into the next byte. A byte of 0x80 or more is in no range (and
// whatever its carry does to its neighbours, the word is not all in range).
std::uint64_t InRange(std::uint64_t word, ByteRange range) {
  const std::uint64_t above = word + kOnes * (0x7Fu - range.high);
  const std::uint64_t at_least = word + kOnes * (0x80u - range.low);
  return ~word & ~above & at_least & kHighBits;
}

bool InRanges(unsigned char byte, const ByteRange* ranges, std::size_t range_count) {
  for (std::size_t i = 0; i < range_count; ++i) {
    if (byte >= ranges[i].low && byte <= ranges[i].high) return true;
  }
  return false;
}

std::size_t CountInRanges(const char* text, std::size_t size, const ByteRange* ranges,
                          std::size_t range_count) {
  std::size_t count = 0;
  for (; count + 8 <= size; count += 8) {
    const std::uint64_t word = Load8(text + count);
    std::uint64_t in = 0;
    for (std::size_t i = 0; i < range_count; ++i) in |= InRange(word, ranges[i]);
    if (in != kHighBits) break;
  }
  while (count < size && InRanges(static_cast<unsigned char>(text[count]), ranges, range_count)) ++count;
  return count;
}

// The run is found first and examined after.
DigitRunEnd DigitRun(const char* text, std::size_t size, const ByteRange* ranges, std::size_t range_count) {
  DigitRunEnd run{CountInRanges(text, size, ranges, range_count), {}};
  for (std::size_t at = 0; at < run.length; ++at) {
    const bool underscore = text[at] == '_';
    run.facts.underscores += underscore ? 1 : 0;
    run.facts.doubled_underscore =
        run.facts.doubled_underscore || (underscore && at > 0 && text[at - 1] == '_');
    run.facts.nonzero = run.facts.nonzero || (!underscore && text[at] != '0');
  }
  return run;
}

// Whole words of ASCII blanks, or of ASCII without them, then a character at
// a time.
CharacterRun AsciiWordsThenCharacters(const char* text, std::size_t size, bool blanks) {
  std::size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    const std::uint64_t word = Load8(text + at);
    if ((word & kHighBits) != 0) break;
    std::uint64_t blank = 0;
    for (const ByteRange& range : kAsciiBlankRanges) blank |= InRange(word, range);
    if (blank != (blanks ? kHighBits : 0)) break;
  }
  return FinishRun(text, size, {at, at}, blanks);
}

CharacterRun BlankRun(const char* text, std::size_t size) {
  return AsciiWordsThenCharacters(text, size, true);
}

CharacterRun NonBlankRun(const char* text, std::size_t size) {
  return AsciiWordsThenCharacters(text, size, false);
}

}  // namespace

const Implementation kImplementation = {"portable", BlankRun, NonBlankRun, DigitRun, CountInRanges};

}  // namespace norvale::runs::portable
