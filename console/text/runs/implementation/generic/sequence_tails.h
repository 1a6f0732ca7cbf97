#pragma once

// Any block of a word decided in one pass: where the later bytes of its
// well-formed sequences stand, and where a blank may begin. What every
// other path of a word falls back on.
#include "console/text/runs/implementation/generic/blank_starts.h"

// The leads whose first continuation byte b1 lies outside the narrower range
// that rules out overlong forms (E0 below A0, F0 below 90), surrogates (ED
// from A0) and code points above U+10FFFF (F4 from 90); where b1 is a
// continuation byte, as a whole sequence's is. There from A0 is its bit 5,
// from 90 its bit 5 or 4, and the lead's bit 4 tells F0 and F4 from E0 and
// ED: one bound for the four leads, where each took its own comparison.
[[gnu::always_inline]] inline Marks NarrowFirstFails(Register b0, Register b1) {
  const Marks from_bound =
      Vector::Or(Vector::HasBit(b1, 5), Vector::And(Vector::HasBit(b0, 4), Vector::HasBit(b1, 4)));
  const Marks from_bound_only = Vector::Equals(Vector::And(b0, Vector::Splat(0xEF)), 0xE0);  // E0, F0
  const Marks below_bound_only = Vector::Or(Vector::Equals(b0, 0xED), Vector::Equals(b0, 0xF4));
  return Vector::Or(Vector::AndNot(from_bound, from_bound_only), Vector::And(below_bound_only, from_bound));
}

// A block's sequences and the positions where a blank may begin there: the
// ASCII blanks, and the well-formed sequences whose first two bytes are
// those of a blank; exactly where blanks begin, with kBlankStartsInPass.
struct DecidedBlock {
  Taken tails;
  std::uint64_t may_begin_blank;
};

// The positions taken by the later bytes of the well-formed sequences that
// begin in the block from p, every other position being a character of its
// own; `carried` are those a sequence from the block before takes.
//
// No lead is a continuation byte, so the decoder stands at every lead, and
// the sequence from there is well-formed exactly when the lead is C2 to F4,
// its first continuation lies in the lead's range, and the bytes the lead's
// length asks for after it are all continuation bytes. One pass takes four
// masks, the continuation bytes, the leads with their first continuation in
// range, and those from E0 and from F0 (three and four bytes long): shifted
// by one, two and three places, the first mask tells each lead whether its
// sequence is whole, with no per-position test.
[[gnu::always_inline]] inline DecidedBlock DecideBlock(const char* p, std::uint64_t carried) {
  std::uint64_t continuations = 0;
  std::uint64_t leads = 0;
  std::uint64_t from_e0 = 0;
  std::uint64_t from_f0 = 0;
  std::uint64_t may_begin = 0;
  const auto blanks_at = [&](std::size_t i, Register b0, Register b1) {
    Marks blank{};
    if constexpr (kBlankStartsInPass) {
      blank = Vector::Or(Vector::Or(AsciiBlanks(b0), TwoByteBlankStarts(b0, b1)),
                         ThreeByteBlankStarts(b0, b1, Vector::Load(p + i + 2)));
    } else {
      blank = Vector::Or(AsciiBlankCandidates(b0), BlankLeadPairs(b0, b1));
    }
    may_begin |= Vector::Mask(blank) << i;
  };
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
    const Register b0 = Vector::Load(p + i);
    const Register b1 = Vector::Load(p + i + 1);
    continuations |= Vector::Mask(Vector::ContinuationBytes(b0)) << i;
    leads |= Vector::Mask(Vector::AndNot(NarrowFirstFails(b0, b1), Vector::InRange(b0, 0xC2, 0xF4))) << i;
    // Read at leads alone, C2 to F4: from E0 is bit 5, from F0 bits 5 and 4.
    const Marks from_e0_lead = Vector::HasBit(b0, 5);
    from_e0 |= Vector::Mask(from_e0_lead) << i;
    from_f0 |= Vector::Mask(Vector::And(from_e0_lead, Vector::HasBit(b0, 4))) << i;
    if constexpr (!kBlankStartsInPass) blanks_at(i, b0, b1);
  }
  // The blanks' many constants in a loop of their own, where the vectors
  // hold them: fewer are loaded afresh each block than in one loop.
  if constexpr (kBlankStartsInPass) {
    for (std::size_t i = 0; i < kBlock; i += Vector::kBytes)
      blanks_at(i, Vector::Load(p + i), Vector::Load(p + i + 1));
  }
  // The continuation bytes at positions 64 to 66, which only leads among
  // the last three positions ask for; taken whatever those are, for no
  // branch on them.
  const std::uint64_t beyond = Vector::Mask(Vector::ContinuationBytes(Vector::Load(p + kBlock))) & 7;
  const auto continuation_on = [continuations, beyond](unsigned k) {
    return continuations >> k | beyond << (64 - k);
  };
  const std::uint64_t whole =
      leads & continuation_on(1) & (~from_e0 | continuation_on(2)) & (~from_f0 | continuation_on(3));
  // A pair's lead outside a well-formed sequence begins no blank.
  return {Asked(whole, whole & from_e0, whole & from_f0, carried), may_begin & (~leads | whole)};
}
