#include "console/text/runs/implementation/finish_run.h"

#include "console/text/blank_set.h"
#include "console/text/utf8.h"

namespace norvale::runs {
namespace {

// The character at text[at]: its length in bytes (a byte outside a
// well-formed sequence is a character of its own) and whether it is a blank;
// length 0 when its sequence might reach past the end of text.
struct Character {
  std::size_t length;
  bool blank;
};

Character CharacterAt(const char* text, std::size_t size, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, IsBlank(lead)};
  const auto continuations = static_cast<std::size_t>(ContinuationCount(lead));
  if (continuations == 0) return {1, false};
  if (at + continuations >= size) return {0, false};
  char32_t code_point = lead & (0x7F >> (continuations + 1));
  for (std::size_t i = 0; i < continuations; ++i) {
    if (!FitsAfter(lead, static_cast<int>(i), byte(i + 1))) return {1, false};
    code_point = (code_point << 6) | (byte(i + 1) & 0x3F);
  }
  return {continuations + 1, IsBlank(code_point)};
}

}  // namespace

CharacterRun FinishRun(const char* text, std::size_t size, CharacterRun run, bool blanks) {
  while (run.bytes < size) {
    const Character c = CharacterAt(text, size, run.bytes);
    if (c.length == 0 || c.blank != blanks) break;
    run.bytes += c.length;
    ++run.characters;
  }
  return run;
}

}  // namespace norvale::runs
