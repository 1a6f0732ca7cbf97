#include "console/reading/utf8_runs.h"

#include <cstdint>

#include "console/reading/is_blank.h"
#include "console/reading/utf8.h"

#ifdef __SSE2__
#include "console/reading/utf8_run_kernels.h"
#include "console/reading/utf8_run_variants.h"
#include "console/reading/vector/has_avx2.h"
#include "console/reading/vector/sse2.h"
#else
#include "console/text/eight_bytes.h"
#endif

namespace norvale {
namespace {

bool IsAsciiBlank(unsigned char byte) { return (byte >= 0x09 && byte <= 0x0D) || byte == 0x20; }

// The character at text[at]: its length in bytes (a byte outside a
// well-formed sequence is a character of its own) and whether it is a blank;
// length 0 when its sequence might reach past the end of text.
struct Character {
  std::size_t length;
  bool blank;
};

Character CharacterAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, IsAsciiBlank(lead)};
  const auto continuations = static_cast<std::size_t>(ContinuationCount(lead));
  if (continuations == 0) return {1, false};
  if (at + continuations >= text.size()) return {0, false};
  char32_t code_point = lead & (0x7F >> (continuations + 1));
  for (std::size_t i = 0; i < continuations; ++i) {
    if (!FitsAfter(lead, static_cast<int>(i), byte(i + 1))) return {1, false};
    code_point = (code_point << 6) | (byte(i + 1) & 0x3F);
  }
  return {continuations + 1, IsBlank(code_point)};
}

}  // namespace

namespace utf8_kernels {

CharacterRun FinishRun(std::string_view text, CharacterRun run, bool blanks) {
  while (run.bytes < text.size()) {
    const Character c = CharacterAt(text, run.bytes);
    if (c.length == 0 || c.blank != blanks) break;
    run.bytes += c.length;
    ++run.characters;
  }
  return run;
}

}  // namespace utf8_kernels

#ifdef __SSE2__

namespace utf8_kernels {

CharacterRun BlankRunSse2(std::string_view text) { return BlankRunOf<vector::Sse2>(text); }
CharacterRun NonBlankRunSse2(std::string_view text) { return NonBlankRunOf<vector::Sse2>(text); }

}  // namespace utf8_kernels

CharacterRun BlankRun(std::string_view text) {
#ifdef NORVALE_AVX2_RUNS
  if (vector::HasAvx2()) return utf8_kernels::BlankRunAvx2(text);
#endif
  return utf8_kernels::BlankRunSse2(text);
}

CharacterRun NonBlankRun(std::string_view text) {
#ifdef NORVALE_AVX2_RUNS
  if (vector::HasAvx2()) return utf8_kernels::NonBlankRunAvx2(text);
#endif
  return utf8_kernels::NonBlankRunSse2(text);
}

#else

// Without SSE2, eight bytes at a time where they are all ASCII.
namespace {

// The high bit of each byte of word that is an ASCII blank: a byte b below
// 0x80 is one when 9 <= b <= 13 or b == 0x20. Sums stay below 0x100 for bytes
// below 0x80, so no carry crosses bytes; any byte 0x80 or above fails the
// caller's ASCII test first.
std::uint64_t AsciiBlankBits(std::uint64_t word) {
  const std::uint64_t at_least_9 = word + kOnes * (0x80 - 0x09);
  const std::uint64_t above_13 = word + kOnes * (0x7F - 0x0D);
  const std::uint64_t space = ~((word ^ (kOnes * 0x20)) + kOnes * 0x7F);
  return ((at_least_9 & ~above_13) | space) & ~word & kHighBits;
}

}  // namespace

CharacterRun BlankRun(std::string_view text) {
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    const std::uint64_t word = Load8(text.data() + at);
    if ((word & kHighBits) != 0 || AsciiBlankBits(word) != kHighBits) break;
  }
  return utf8_kernels::FinishRun(text, {at, at}, true);
}

CharacterRun NonBlankRun(std::string_view text) {
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    const std::uint64_t word = Load8(text.data() + at);
    if ((word & kHighBits) != 0 || AsciiBlankBits(word) != 0) break;
  }
  return utf8_kernels::FinishRun(text, {at, at}, false);
}

#endif

}  // namespace norvale
