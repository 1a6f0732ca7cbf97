#include "console/reading/utf8_runs.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "console/reading/is_blank.h"
#include "console/reading/utf8.h"

#ifdef __SSE2__
#include <emmintrin.h>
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

// Goes on from run, one character at a time, while each is a blank (or,
// for blanks false, while none is).
CharacterRun ScalarRun(std::string_view text, CharacterRun run, bool blanks) {
  while (run.bytes < text.size()) {
    const Character c = CharacterAt(text, run.bytes);
    if (c.length == 0 || c.blank != blanks) break;
    run.bytes += c.length;
    ++run.characters;
  }
  return run;
}

}  // namespace

#ifdef __SSE2__
namespace {

__m128i Splat(unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); }
__m128i Equals(__m128i v, unsigned char c) { return _mm_cmpeq_epi8(v, Splat(c)); }
__m128i Or(__m128i a, __m128i b) { return _mm_or_si128(a, b); }
__m128i And(__m128i a, __m128i b) { return _mm_and_si128(a, b); }
unsigned Mask(__m128i v) { return static_cast<unsigned>(_mm_movemask_epi8(v)); }

// The bytes of v in [low, high]: v - low <= high - low as unsigned bytes.
__m128i InRange(__m128i v, unsigned char low, unsigned char high) {
  const __m128i width = Splat(static_cast<unsigned char>(high - low));
  return _mm_cmpeq_epi8(_mm_max_epu8(_mm_sub_epi8(v, Splat(low)), width), width);
}

// Sixteen positions of a text, each with the three bytes that follow it: a
// sequence that begins at any of them lies whole within the window.
struct Window {
  explicit Window(const char* p) : at0(Load(p)), at1(Load(p + 1)), at2(Load(p + 2)), at3(Load(p + 3)) {}
  static __m128i Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

  __m128i at0, at1, at2, at3;
};
constexpr std::size_t kWindowBytes = 16 + 3;

// Where blanks begin among the sixteen positions (bit i for position i), and
// the positions, up to 18, of their later bytes.
struct Blanks {
  unsigned starts;
  unsigned tails;
};

Blanks FindBlanks(const Window& w) {
  const unsigned ascii = Mask(Or(InRange(w.at0, 0x09, 0x0D), Equals(w.at0, 0x20)));
  // Only C2, E1, E2 and E3 begin a blank outside ASCII.
  if (Mask(Or(Or(Equals(w.at0, 0xC2), Equals(w.at0, 0xE1)), InRange(w.at0, 0xE2, 0xE3))) == 0)
    return {ascii, 0};
  // C2 85 and C2 A0.
  const unsigned two = Mask(And(Equals(w.at0, 0xC2), Or(Equals(w.at1, 0x85), Equals(w.at1, 0xA0))));
  // E2 80 80 to E2 80 8A, E2 80 A8, E2 80 A9, E2 80 AF and E2 81 9F.
  const __m128i after_e2_80 =
      Or(Or(InRange(w.at2, 0x80, 0x8A), InRange(w.at2, 0xA8, 0xA9)), Equals(w.at2, 0xAF));
  const __m128i e2 = And(Equals(w.at0, 0xE2), Or(And(Equals(w.at1, 0x80), after_e2_80),
                                                 And(Equals(w.at1, 0x81), Equals(w.at2, 0x9F))));
  // E1 9A 80 and E3 80 80.
  const __m128i e1 = And(Equals(w.at0, 0xE1), And(Equals(w.at1, 0x9A), Equals(w.at2, 0x80)));
  const __m128i e3 = And(Equals(w.at0, 0xE3), And(Equals(w.at1, 0x80), Equals(w.at2, 0x80)));
  const unsigned three = Mask(Or(Or(e1, e2), e3));
  return {ascii | two | three, two << 1 | three << 1 | three << 2};
}

// The positions, up to 18, of the continuation bytes of the well-formed
// sequences that begin among the sixteen: every other position is a
// character of its own. After E0, ED, F0 and F4 the first continuation byte
// is narrower, as the decoder has it.
unsigned SequenceTails(const Window& w) {
  if (Mask(w.at0) == 0) return 0;  // ASCII
  const __m128i leads2 = InRange(w.at0, 0xC2, 0xDF);
  const __m128i leads3 = InRange(w.at0, 0xE0, 0xEF);
  const __m128i leads4 = InRange(w.at0, 0xF0, 0xF4);
  if (Mask(Or(Or(leads2, leads3), leads4)) == 0) return 0;  // only bytes that stand alone
  __m128i first = InRange(w.at1, 0x80, 0xBF);
  if (Mask(Or(Or(Equals(w.at0, 0xE0), Equals(w.at0, 0xED)), Or(Equals(w.at0, 0xF0), Equals(w.at0, 0xF4)))) !=
      0) {
    const __m128i too_low = Or(And(Equals(w.at0, 0xE0), InRange(w.at1, 0x80, 0x9F)),
                               And(Equals(w.at0, 0xF0), InRange(w.at1, 0x80, 0x8F)));
    const __m128i too_high = Or(And(Equals(w.at0, 0xED), InRange(w.at1, 0xA0, 0xBF)),
                                And(Equals(w.at0, 0xF4), InRange(w.at1, 0x90, 0xBF)));
    first = _mm_andnot_si128(Or(too_low, too_high), first);
  }
  const __m128i second = InRange(w.at2, 0x80, 0xBF);
  const unsigned two = Mask(And(leads2, first));
  const unsigned three = Mask(And(And(leads3, first), second));
  const unsigned four = Mask(And(And(leads4, first), And(second, InRange(w.at3, 0x80, 0xBF))));
  return (two | three | four) << 1 | (three | four) << 2 | four << 3;
}

// The positions a character that began before the window still takes are
// always the first ones.
std::size_t CarriedBytes(unsigned carried) { return static_cast<std::size_t>(std::countr_one(carried)); }

unsigned Below(unsigned position) { return (1u << position) - 1; }

}  // namespace

CharacterRun BlankRun(std::string_view text) {
  std::size_t at = 0;
  std::size_t characters = 0;
  unsigned carried = 0;
  for (; at + kWindowBytes <= text.size(); at += 16) {
    const Blanks blanks = FindBlanks(Window(text.data() + at));
    const unsigned covered = (blanks.starts | blanks.tails | carried) & 0xFFFF;
    if (covered != 0xFFFF) {
      const auto end = static_cast<unsigned>(std::countr_one(covered));
      return {at + end, characters + static_cast<std::size_t>(std::popcount(blanks.starts & Below(end)))};
    }
    characters += static_cast<std::size_t>(std::popcount(blanks.starts & 0xFFFF));
    carried = blanks.tails >> 16;
  }
  return ScalarRun(text, {at + CarriedBytes(carried), characters}, true);
}

CharacterRun NonBlankRun(std::string_view text) {
  std::size_t at = 0;
  std::size_t characters = 0;
  unsigned carried = 0;
  for (; at + kWindowBytes <= text.size(); at += 16) {
    const Window window(text.data() + at);
    const unsigned blanks = FindBlanks(window).starts & 0xFFFF;
    const unsigned tails = SequenceTails(window) | carried;
    if (blanks != 0) {
      const auto end = static_cast<unsigned>(std::countr_zero(blanks));
      return {at + end, characters + end - static_cast<std::size_t>(std::popcount(tails & Below(end)))};
    }
    characters += 16 - static_cast<std::size_t>(std::popcount(tails & 0xFFFF));
    carried = tails >> 16;
  }
  return ScalarRun(text, {at + CarriedBytes(carried), characters}, false);
}

#else
namespace {

// Without SSE2, eight bytes at a time where they are all ASCII.
constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

std::uint64_t Load8(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The high bit of each byte of word that is an ASCII blank: a byte b below
// 0x80 is one when b - 9 < 5 or b == 0x20. Sums stay below 0x100 for bytes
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
  return ScalarRun(text, {at, at}, true);
}

CharacterRun NonBlankRun(std::string_view text) {
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    const std::uint64_t word = Load8(text.data() + at);
    if ((word & kHighBits) != 0 || AsciiBlankBits(word) != 0) break;
  }
  return ScalarRun(text, {at, at}, false);
}

#endif

}  // namespace norvale
