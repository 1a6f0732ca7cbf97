#include "console/text/ascii_runs.h"

#include <algorithm>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "console/text/eight_bytes.h"

namespace norvale {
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

bool AllInRanges(std::uint64_t word, std::span<const ByteRange> ranges) {
  std::uint64_t in = 0;
  for (const ByteRange range : ranges) in |= InRange(word, range);
  return in == kHighBits;
}

bool InRanges(unsigned char byte, std::span<const ByteRange> ranges) {
  return std::ranges::any_of(ranges,
                             [byte](ByteRange range) { return byte >= range.low && byte <= range.high; });
}

// The count of ranges is a constant here, so that the compiler unrolls the
// tests of each step.
template <std::size_t kRanges>
std::size_t CountIn(std::string_view text, std::span<const ByteRange, kRanges> ranges) {
  std::size_t count = 0;
#ifdef __SSE2__
  // Sixteen bytes at once: b - low <= high - low as unsigned bytes exactly
  // when b lies in [low, high].
  // C arrays: as a std::array element, __m128i loses its vector attributes.
  __m128i lows[kRanges];    // NOLINT(modernize-avoid-c-arrays)
  __m128i widths[kRanges];  // NOLINT(modernize-avoid-c-arrays)
  for (std::size_t i = 0; i < kRanges; ++i) {
    lows[i] = _mm_set1_epi8(static_cast<char>(ranges[i].low));
    widths[i] = _mm_set1_epi8(static_cast<char>(ranges[i].high - ranges[i].low));
  }
  for (; count + 16 <= text.size(); count += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + count));
    __m128i in = _mm_setzero_si128();
    for (std::size_t i = 0; i < kRanges; ++i) {
      const __m128i offsets = _mm_sub_epi8(bytes, lows[i]);
      in = _mm_or_si128(in, _mm_cmpeq_epi8(_mm_max_epu8(offsets, widths[i]), widths[i]));
    }
    const int mask = _mm_movemask_epi8(in);
    if (mask != 0xFFFF) return count + static_cast<std::size_t>(__builtin_ctz(~mask));
  }
#endif
  for (; count + 8 <= text.size(); count += 8) {
    if (!AllInRanges(Load8(text.data() + count), ranges)) break;
  }
  while (count < text.size() && InRanges(static_cast<unsigned char>(text[count]), ranges)) ++count;
  return count;
}

}  // namespace

// In one pass without branches: the underscores are counted per byte lane,
// the lanes summed before any of them can overflow.
DigitRunFacts ExamineDigitRun(std::string_view run) {
  DigitRunFacts facts;
  std::size_t at = 0;
#ifdef __SSE2__
  const __m128i underscore = _mm_set1_epi8('_');
  const __m128i zero = _mm_set1_epi8('0');
  __m128i doubled = _mm_setzero_si128();
  __m128i nonzero = _mm_setzero_si128();
  while (at + 17 <= run.size()) {
    __m128i lanes = _mm_setzero_si128();
    for (int steps = 0; steps < 255 && at + 17 <= run.size(); ++steps, at += 16) {
      const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run.data() + at));
      const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(run.data() + at + 1));
      const __m128i underscores = _mm_cmpeq_epi8(here, underscore);
      lanes = _mm_sub_epi8(lanes, underscores);  // a match is -1
      doubled = _mm_or_si128(doubled, _mm_and_si128(underscores, _mm_cmpeq_epi8(next, underscore)));
      nonzero = _mm_or_si128(nonzero, _mm_cmpeq_epi8(_mm_or_si128(underscores, _mm_cmpeq_epi8(here, zero)),
                                                     _mm_setzero_si128()));
    }
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    facts.underscores += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
  }
  facts.doubled_underscore = _mm_movemask_epi8(doubled) != 0;
  facts.nonzero = _mm_movemask_epi8(nonzero) != 0;
#endif
  for (; at < run.size(); ++at) {
    const bool is_underscore = run[at] == '_';
    facts.underscores += is_underscore ? 1 : 0;
    facts.doubled_underscore =
        facts.doubled_underscore || (is_underscore && at + 1 < run.size() && run[at + 1] == '_');
    facts.nonzero = facts.nonzero || (!is_underscore && run[at] != '0');
  }
  return facts;
}

std::size_t CountInRanges(std::string_view text, std::span<const ByteRange> ranges) {
  switch (ranges.size()) {
    case 0:
      return 0;
    case 1:
      return CountIn(text, ranges.first<1>());
    case 2:
      return CountIn(text, ranges.first<2>());
    case 3:
      return CountIn(text, ranges.first<3>());
    default:
      return CountIn(text, ranges.first<4>());
  }
}

}  // namespace norvale
