#pragma once

// The bulk paths of BlankRun and NonBlankRun, written once over a vector
// type (vector/sse2.h, vector/avx2.h) and compiled for each in a translation
// unit of its own. A block of 64 bytes is classified at a time, one bit per
// byte in a 64-bit mask; a sequence that begins in it may reach three bytes
// past it, which the text must then hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/reading/utf8.h"
#include "console/reading/utf8_runs.h"
#include "console/reading/vector/block_bits.h"

namespace norvale::utf8_kernels {

using vector::kBlock;

// Goes on from run one character at a time while each is a blank (or, for
// blanks false, while none is); defined once, for every vector type.
CharacterRun FinishRun(std::string_view text, CharacterRun run, bool blanks);

// The bits, for the 64 positions from p, where test(b0, b1, b2, b3) holds
// with bk the bytes k places on.
// Every kernel function is inlined into its run: the vector registers then
// stay in registers.
template <class V, class Test>
[[gnu::always_inline]] inline std::uint64_t Classify(const char* p, Test test) {
  std::uint64_t mask = 0;
  for (std::size_t i = 0; i < kBlock; i += V::kBytes) {
    mask |= V::Mask(test(V::Load(p + i), V::Load(p + i + 1), V::Load(p + i + 2), V::Load(p + i + 3))) << i;
  }
  return mask;
}

// Positions 64 to 66, in the low bits, that the later bytes of a sequence
// beginning near the end of a block take.
struct Taken {
  std::uint64_t here;
  std::uint64_t beyond;
};

// The positions taken by the bytes after leads at lead positions, with
// `extra` more bytes each (1 to 3).
[[gnu::always_inline]] inline Taken Following(std::uint64_t leads, int extra) {
  Taken taken{0, 0};
  for (int k = 1; k <= extra; ++k) {
    taken.here |= leads << k;
    taken.beyond |= leads >> (64 - k);
  }
  return taken;
}

// The positions the later bytes of sequences take, for leads of two bytes
// or more, of three or more, and of four, with those `carried` from the
// block before.
[[gnu::always_inline]] inline Taken Asked(std::uint64_t leads, std::uint64_t three_or_four,
                                          std::uint64_t four, std::uint64_t carried) {
  const Taken one = Following(leads, 1);
  const Taken two = Following(three_or_four, 2);
  const Taken three = Following(four, 3);
  return {one.here | two.here | three.here | carried, one.beyond | two.beyond | three.beyond};
}

// Whether the bytes past the block that `beyond` asks for are continuation
// bytes.
template <class V>
[[gnu::always_inline]] inline bool BeyondFits(const char* p, std::uint64_t beyond) {
  return beyond == 0 || (beyond & ~(V::Mask(V::InRange(V::Load(p + kBlock), 0x80, 0xBF)) & 7)) == 0;
}

// Where blanks begin, and the positions their later bytes take. Only C2, E1,
// E2 and E3 begin a blank outside ASCII.
struct Blanks {
  std::uint64_t starts;
  Taken later;
};

template <class V>
[[gnu::always_inline]] inline Blanks FindBlanks(const char* p) {
  using R = typename V::Register;
  const std::uint64_t ascii =
      Classify<V>(p, [](R b, R, R, R) { return V::Or(V::InRange(b, 0x09, 0x0D), V::Equals(b, 0x20)); });
  // C2 85 and C2 A0.
  const std::uint64_t two = Classify<V>(p, [](R b0, R b1, R, R) {
    return V::And(V::Equals(b0, 0xC2), V::Or(V::Equals(b1, 0x85), V::Equals(b1, 0xA0)));
  });
  // E1 9A 80; E2 80 80 to 8A, A8, A9, AF; E2 81 9F; E3 80 80.
  const std::uint64_t three = Classify<V>(p, [](R b0, R b1, R b2, R) {
    const R after_e2_80 =
        V::Or(V::Or(V::InRange(b2, 0x80, 0x8A), V::InRange(b2, 0xA8, 0xA9)), V::Equals(b2, 0xAF));
    const R e2 = V::And(V::Equals(b0, 0xE2), V::Or(V::And(V::Equals(b1, 0x80), after_e2_80),
                                                   V::And(V::Equals(b1, 0x81), V::Equals(b2, 0x9F))));
    const R e1 = V::And(V::Equals(b0, 0xE1), V::And(V::Equals(b1, 0x9A), V::Equals(b2, 0x80)));
    const R e3 = V::And(V::Equals(b0, 0xE3), V::And(V::Equals(b1, 0x80), V::Equals(b2, 0x80)));
    return V::Or(V::Or(e1, e2), e3);
  });
  const Taken two_later = Following(two, 1);
  const Taken three_later = Following(three, 2);
  return {ascii | two | three, {two_later.here | three_later.here, two_later.beyond | three_later.beyond}};
}

// Whether the first continuation byte after each E0, ED, F0 and F4 lies in
// the narrower range that rules out overlong forms, surrogates and code
// points above U+10FFFF: the first continuation byte after lead must lie in
// [low, high]. Each lead is looked for first, since most text has none.
template <class V, unsigned char kLead, unsigned char kLow, unsigned char kHigh>
[[gnu::always_inline]] inline bool FirstContinuationFits(const char* p) {
  using R = typename V::Register;
  if (Classify<V>(p, [](R b, R, R, R) { return V::Equals(b, kLead); }) == 0) return true;
  return Classify<V>(p, [](R b0, R b1, R, R) {
           return V::AndNot(V::InRange(b1, kLow, kHigh), V::Equals(b0, kLead));
         }) == 0;
}

template <class V>
[[gnu::always_inline]] inline bool FirstContinuationsFit(const char* p) {
  return FirstContinuationFits<V, 0xE0, 0xA0, 0xBF>(p) && FirstContinuationFits<V, 0xED, 0x80, 0x9F>(p) &&
         FirstContinuationFits<V, 0xF0, 0x90, 0xBF>(p) && FirstContinuationFits<V, 0xF4, 0x80, 0x8F>(p);
}

// The positions taken by the later bytes of the well-formed sequences that
// begin in the block, every other position being a character of its own;
// `carried` are those a sequence from the block before takes.
//
// Most text is well-formed, and then each lead C2 to F4 is followed by
// exactly the continuation bytes its value asks for, and no continuation
// byte stands anywhere else: where no C0, C1 or F5 to FF occurs, the
// positions that the leads ask for are exactly the continuation bytes, and
// the narrower first continuation after E0, ED, F0 and F4 holds, those are
// the answer. Anything else is decided position by position.
template <class V>
[[gnu::always_inline]] inline Taken SequenceTails(const char* p, std::uint64_t carried) {
  using R = typename V::Register;
  const std::uint64_t high = Classify<V>(p, [](R b, R, R, R) { return b; });
  if (high == 0) return {0, 0};  // ASCII
  const std::uint64_t from_c0 = Classify<V>(p, [](R b, R, R, R) { return V::AtLeast(b, 0xC0); });
  const std::uint64_t from_e0 = Classify<V>(p, [](R b, R, R, R) { return V::AtLeast(b, 0xE0); });
  const std::uint64_t from_f0 = Classify<V>(p, [](R b, R, R, R) { return V::AtLeast(b, 0xF0); });
  const std::uint64_t leads = Classify<V>(p, [](R b, R, R, R) { return V::InRange(b, 0xC2, 0xF4); });
  if (leads == 0) return {carried, 0};          // every byte from C0 up stands alone
  const std::uint64_t lone = from_c0 & ~leads;  // C0, C1 and F5 to FF
  const std::uint64_t continuations = high & ~from_c0;
  if (lone == 0) {
    const Taken asked = Asked(from_c0, from_e0, from_f0, carried);
    if (asked.here == continuations && BeyondFits<V>(p, asked.beyond) && FirstContinuationsFit<V>(p))
      return asked;
  }
  const auto too_narrow = [](R b0, R b1) {
    return V::Or(V::Or(V::And(V::Equals(b0, 0xE0), V::InRange(b1, 0x80, 0x9F)),
                       V::And(V::Equals(b0, 0xF0), V::InRange(b1, 0x80, 0x8F))),
                 V::Or(V::And(V::Equals(b0, 0xED), V::InRange(b1, 0xA0, 0xBF)),
                       V::And(V::Equals(b0, 0xF4), V::InRange(b1, 0x90, 0xBF))));
  };
  const auto continuation = [](R b) { return V::InRange(b, 0x80, 0xBF); };
  const auto first_fits = [&](R b0, R b1) { return V::AndNot(too_narrow(b0, b1), continuation(b1)); };
  const std::uint64_t valid2 =
      Classify<V>(p, [&](R b0, R b1, R, R) { return V::And(V::InRange(b0, 0xC2, 0xDF), continuation(b1)); });
  const std::uint64_t valid3 = Classify<V>(p, [&](R b0, R b1, R b2, R) {
    return V::And(V::And(V::InRange(b0, 0xE0, 0xEF), first_fits(b0, b1)), continuation(b2));
  });
  const std::uint64_t valid4 = Classify<V>(p, [&](R b0, R b1, R b2, R b3) {
    return V::And(V::And(V::InRange(b0, 0xF0, 0xF4), first_fits(b0, b1)),
                  V::And(continuation(b2), continuation(b3)));
  });
  return Asked(valid2 | valid3 | valid4, valid3 | valid4, valid4, carried);
}

// Text with no byte up to 0x20 and none of C0 to C2, E0 to E3, ED, F4 and
// up holds no place where a blank begins (an ASCII blank is at most 0x20,
// every other begins with C2, E1, E2 or E3), no byte that is never valid,
// and no lead with a narrower first continuation but F0 (90 and up). It is
// then well-formed where each lead is followed by the continuation bytes its
// value asks for, which the leads' positions tell, and no continuation byte
// stands elsewhere. Most words of most scripts, the emoji included, are made
// of such blocks; for them this answers what SequenceTails would, with less.
template <class V>
[[gnu::always_inline]] inline bool PlainBlock(const char* p, std::uint64_t carried, Taken& tails) {
  using R = typename V::Register;
  const std::uint64_t high = Classify<V>(p, [](R b, R, R, R) { return b; });
  if (high == 0) {  // ASCII
    tails = {0, 0};
    return carried == 0 && Classify<V>(p, [](R b, R, R, R) { return V::InRange(b, 0x00, 0x20); }) == 0;
  }
  const std::uint64_t special = Classify<V>(p, [](R b, R, R, R) {
    return V::Or(V::Or(V::InRange(b, 0x00, 0x20), V::InRange(b, 0xC0, 0xC2)),
                 V::Or(V::Or(V::InRange(b, 0xE0, 0xE3), V::Equals(b, 0xED)), V::AtLeast(b, 0xF4)));
  });
  if (special != 0) return false;
  const std::uint64_t from_c3 = Classify<V>(p, [](R b, R, R, R) { return V::AtLeast(b, 0xC3); });
  const std::uint64_t from_e4 = Classify<V>(p, [](R b, R, R, R) { return V::AtLeast(b, 0xE4); });
  const std::uint64_t from_f0 =
      from_e4 == 0 ? 0 : Classify<V>(p, [](R b, R, R, R) { return V::AtLeast(b, 0xF0); });
  const Taken asked = Asked(from_c3, from_e4, from_f0, carried);
  if (asked.here != (high & ~from_c3) || !BeyondFits<V>(p, asked.beyond)) return false;
  if (from_f0 != 0 && Classify<V>(p, [](R b0, R b1, R, R) {
                        return V::AndNot(V::AtLeast(b1, 0x90), V::Equals(b0, 0xF0));
                      }) != 0) {
    return false;
  }
  tails = asked;
  return true;
}

inline std::uint64_t Below(unsigned position) { return (std::uint64_t{1} << position) - 1; }

// The positions from p, in the low bits, that the three bytes before p ask
// for as later bytes of their sequences, by their values alone: a byte from
// C0 asks for one more byte, from E0 for two, from F0 for three.
inline std::uint64_t AskedFromBefore(const char* p) {
  std::uint64_t asked = 0;
  for (unsigned back = 1; back <= 3; ++back) {
    const auto lead = static_cast<unsigned char>(p[-static_cast<std::ptrdiff_t>(back)]);
    const unsigned length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length > back) asked |= Below(length - back);
  }
  return asked;
}

// Whether the bytes past the block from p that its last leads ask for are
// continuation bytes, the first after the last byte within its narrower
// range (F0's from 90). With two-byte characters alone, only the last byte
// can ask, for one.
template <class V, int kLongest>
[[gnu::always_inline]] inline bool TailFits(const char* p) {
  const auto last = static_cast<unsigned char>(p[kBlock - 1]);
  const bool first_fits = last < 0xC0 || FitsAfter(last, 0, static_cast<unsigned char>(p[kBlock]));
  return first_fits && (kLongest == 2 || BeyondFits<V>(p, AskedFromBefore(p + kBlock)));
}

// Blocks of a word in the middle of a run, as many as follow one another,
// each taken whole when it is well-formed and no blank can begin in it, for
// sequences of at most kLongest bytes (2 or 4). The bytes before the first
// block must ask for what the block before carried (AskedFromBefore).
//
// Without C0 to C2, E0 to E3, ED and F4 and up, and without 00 to 20 (the
// ASCII blanks and controls; E0 and up too for two bytes), no blank begins
// in a block and every lead but F0 takes any continuation byte. The block is
// then well-formed exactly when a continuation byte stands where, and only
// where, a lead one, two or three places back asks for one, F0's first is
// from 90, and the continuation bytes its last leads ask for past it are
// there: a comparison of the block with itself one, two and three bytes on,
// with no mask per class of bytes. Adds the continuation bytes of the blocks
// taken to continuations, counted in byte lanes summed before they overflow.
template <class V, int kLongest>
[[gnu::always_inline]] inline std::size_t WellFormedBlocks(const char* p, std::size_t blocks,
                                                           std::size_t& continuations) {
  using R = typename V::Register;
  constexpr std::size_t kSteps = kBlock / V::kBytes;  // a lane counts at most this many per block
  constexpr std::size_t kBlocksPerSum = 255 / kSteps;
  R total = V::Splat(0);
  std::size_t until_sum = kBlocksPerSum;
  std::size_t taken = 0;
  for (; taken < blocks; ++taken, p += kBlock) {
    R wrong = V::Splat(0);
    R count = V::Splat(0);
    for (std::size_t i = 0; i < kBlock; i += V::kBytes) {
      const R b = V::Load(p + i);
      const R one_back = V::Load(p + i - 1);
      const R continuation = V::InRange(b, 0x80, 0xBF);
      R asked = V::InRange(one_back, 0xC0, 0xFF);
      R special{};
      if constexpr (kLongest == 2) {
        special = V::Or(V::InRange(b, 0xE0, 0x20), V::InRange(b, 0xC0, 0xC2));  // E0 round to 20
      } else {
        asked = V::Or(asked, V::Or(V::InRange(V::Load(p + i - 2), 0xE0, 0xFF),
                                   V::InRange(V::Load(p + i - 3), 0xF0, 0xFF)));
        special = V::Or(V::Or(V::InRange(b, 0xF4, 0x20), V::InRange(b, 0xC0, 0xC2)),  // F4 round to 20
                        V::Or(V::InRange(b, 0xE0, 0xE3), V::Equals(b, 0xED)));
        special = V::Or(special, V::And(V::Equals(one_back, 0xF0), V::InRange(b, 0x80, 0x8F)));
      }
      wrong = V::Or(wrong, V::Or(special, V::Xor(continuation, asked)));
      count = V::Subtract(count, continuation);  // a match is -1
    }
    if (V::Mask(wrong) != 0 || !TailFits<V, kLongest>(p)) break;
    total = V::Add(total, count);
    if (--until_sum == 0) {
      continuations += V::SumBytes(total);
      total = V::Splat(0);
      until_sum = kBlocksPerSum;
    }
  }
  continuations += V::SumBytes(total);
  return taken;
}

// Where the blocks of a word are tried with WellFormedBlocks: only where the
// bytes before the block ask for what the block before carried, not for
// ASCII, which PlainBlock takes with less, and after a failed try not for the
// next eight blocks, so that text these blocks do not take does not pay for
// every try. Two-byte characters are tried first; each failed try turns to
// the other kind, so a run of one script soon finds the kind that takes it.
class WellFormedTries {
 public:
  template <class V>
  [[gnu::always_inline]] std::size_t Take(const char* p, bool first_block, std::uint64_t carried,
                                          std::size_t blocks, std::size_t& continuations) {
    using R = typename V::Register;
    if (first_block) return 0;
    if (carried == 0 && Classify<V>(p, [](R b, R, R, R) { return b; }) == 0) return 0;  // ASCII
    if (untried_ > 0) {
      --untried_;
      return 0;
    }
    if (carried != AskedFromBefore(p)) return 0;
    const std::size_t taken = four_bytes_ ? WellFormedBlocks<V, 4>(p, blocks, continuations)
                                          : WellFormedBlocks<V, 2>(p, blocks, continuations);
    if (taken == 0) {
      untried_ = 8;
      four_bytes_ = !four_bytes_;
    }
    return taken;
  }

 private:
  int untried_ = 0;
  bool four_bytes_ = false;  // the kind of blocks to try next: two bytes at most, or four
};

inline std::size_t Count(std::uint64_t bits) { return static_cast<std::size_t>(__builtin_popcountll(bits)); }
inline unsigned FirstClear(std::uint64_t bits) { return static_cast<unsigned>(__builtin_ctzll(~bits)); }

// Whole blocks while the loads of Classify and the look past the block stay
// within the text.
template <class V>
bool BlockFits(std::size_t at, std::size_t size) {
  return at + kBlock + V::kBytes <= size;
}

template <class V>
CharacterRun BlankRunOf(std::string_view text) {
  using R = typename V::Register;
  std::size_t at = 0;
  std::size_t characters = 0;
  std::uint64_t carried = 0;
  for (; BlockFits<V>(at, text.size()); at += kBlock) {
    const char* p = text.data() + at;
    const bool ascii = carried == 0 && Classify<V>(p, [](R b, R, R, R) { return b; }) == 0;
    const Blanks blanks =
        ascii ? Blanks{Classify<V>(p, [](R b, R, R,
                                         R) { return V::Or(V::InRange(b, 0x09, 0x0D), V::Equals(b, 0x20)); }),
                       {0, 0}}
              : FindBlanks<V>(p);
    const std::uint64_t covered = blanks.starts | blanks.later.here | carried;
    if (covered != ~std::uint64_t{0}) {
      const unsigned end = FirstClear(covered);
      return {at + end, characters + Count(blanks.starts & Below(end))};
    }
    characters += Count(blanks.starts);
    carried = blanks.later.beyond;
  }
  return FinishRun(text, {at + FirstClear(carried), characters}, true);
}

template <class V>
CharacterRun NonBlankRunOf(std::string_view text) {
  using R = typename V::Register;
  std::size_t at = 0;
  std::size_t characters = 0;
  std::uint64_t carried = 0;
  WellFormedTries well_formed_tries;
  for (; BlockFits<V>(at, text.size()); at += kBlock) {
    const char* p = text.data() + at;
    const std::size_t blocks = (text.size() - at - V::kBytes) / kBlock;  // as many as BlockFits allows
    std::size_t continuations = 0;
    if (const std::size_t taken = well_formed_tries.Take<V>(p, at == 0, carried, blocks, continuations)) {
      characters += taken * kBlock - continuations;
      at += (taken - 1) * kBlock;
      carried = AskedFromBefore(text.data() + at + kBlock);
      continue;
    }
    Taken tails{0, 0};
    if (!PlainBlock<V>(p, carried, tails)) {
      // Bytes up to 0x20 hold the ASCII blanks.
      const std::uint64_t may_begin_blank = Classify<V>(p, [](R b, R, R, R) {
        return V::Or(V::InRange(b, 0x00, 0x20), V::Or(V::Equals(b, 0xC2), V::InRange(b, 0xE1, 0xE3)));
      });
      const std::uint64_t blanks = may_begin_blank == 0 ? 0 : FindBlanks<V>(p).starts;
      tails = SequenceTails<V>(p, carried);
      if (blanks != 0) {
        const auto end = static_cast<unsigned>(__builtin_ctzll(blanks));
        return {at + end, characters + end - Count(tails.here & Below(end))};
      }
    }
    characters += kBlock - Count(tails.here);
    carried = tails.beyond;
  }
  return FinishRun(text, {at + FirstClear(carried), characters}, false);
}

}  // namespace norvale::utf8_kernels
