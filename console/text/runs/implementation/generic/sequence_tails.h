#pragma once

// The positions taken by the later bytes of the well-formed sequences that
// begin in a block, decided class by class: what every other path falls
// back on.
#include "console/text/runs/implementation/generic/sequence_masks.h"

// Whether the first continuation byte after each kLead lies in [kLow,
// kHigh]. The lead is looked for first, since most text has none.
template <unsigned char kLead, unsigned char kLow, unsigned char kHigh>
[[gnu::always_inline]] inline bool FirstContinuationsAfterFit(const char* p) {
  if (!AnyInBlock(p, [](Register b) { return Vector::Equals(b, kLead); })) return true;
  return Classify(p, [](Register b0, Register b1, Register, Register) {
           return Vector::AndNot(Vector::InRange(b1, kLow, kHigh), Vector::Equals(b0, kLead));
         }) == 0;
}

// Whether the narrower first continuation after E0, ED, F0 and F4 holds.
[[gnu::always_inline]] inline bool NarrowFirstContinuationsFit(const char* p) {
  return FirstContinuationsAfterFit<0xE0, 0xA0, 0xBF>(p) && FirstContinuationsAfterFit<0xED, 0x80, 0x9F>(p) &&
         FirstContinuationsAfterFit<0xF0, 0x90, 0xBF>(p) && FirstContinuationsAfterFit<0xF4, 0x80, 0x8F>(p);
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
[[gnu::always_inline]] inline Taken SequenceTails(const char* p, std::uint64_t carried) {
  if (AsciiBlock(p)) return {0, 0};
  const auto lead = [](Register b) { return Vector::InRange(b, 0xC2, 0xF4); };
  if (!AnyInBlock(p, lead)) return {carried, 0};  // every byte from C0 up stands alone
  const std::uint64_t high = BlockBits(p, [](Register b) { return b; });
  const std::uint64_t leads = BlockBits(p, lead);
  const std::uint64_t from_c0 = BlockBits(p, [](Register b) { return Vector::AtLeast(b, 0xC0); });
  const std::uint64_t from_e0 = BlockBits(p, [](Register b) { return Vector::AtLeast(b, 0xE0); });
  const std::uint64_t from_f0 = BlockBits(p, [](Register b) { return Vector::AtLeast(b, 0xF0); });
  const std::uint64_t lone = from_c0 & ~leads;  // C0, C1 and F5 to FF
  const std::uint64_t continuations = high & ~from_c0;
  if (lone == 0) {
    const Taken asked = Asked(from_c0, from_e0, from_f0, carried);
    if (asked.here == continuations && BeyondFits(p, asked.beyond) && NarrowFirstContinuationsFit(p))
      return asked;
  }
  // Each position decided with the three bytes after it, every length of
  // sequence in one pass over the block. Where b1 is a continuation byte, the
  // first after E0 must be from A0, after ED below A0, after F0 from 90 and
  // after F4 below 90.
  std::uint64_t valid2 = 0;
  std::uint64_t valid3 = 0;
  std::uint64_t valid4 = 0;
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
    const Register b0 = Vector::Load(p + i);
    const Register b1 = Vector::Load(p + i + 1);
    const Register from_a0 = Vector::AtLeast(b1, 0xA0);
    const Register from_90 = Vector::AtLeast(b1, 0x90);
    const Register too_narrow = Vector::Or(Vector::Or(Vector::AndNot(from_a0, Vector::Equals(b0, 0xE0)),
                                                      Vector::And(Vector::Equals(b0, 0xED), from_a0)),
                                           Vector::Or(Vector::AndNot(from_90, Vector::Equals(b0, 0xF0)),
                                                      Vector::And(Vector::Equals(b0, 0xF4), from_90)));
    const Register continues = Vector::InRange(b1, 0x80, 0xBF);
    const Register three = Vector::And(Vector::AndNot(too_narrow, continues),
                                       Vector::InRange(Vector::Load(p + i + 2), 0x80, 0xBF));
    const Register four = Vector::And(three, Vector::InRange(Vector::Load(p + i + 3), 0x80, 0xBF));
    valid2 |= Vector::Mask(Vector::And(Vector::InRange(b0, 0xC2, 0xDF), continues)) << i;
    valid3 |= Vector::Mask(Vector::And(Vector::InRange(b0, 0xE0, 0xEF), three)) << i;
    valid4 |= Vector::Mask(Vector::And(Vector::InRange(b0, 0xF0, 0xF4), four)) << i;
  }
  return Asked(valid2 | valid3 | valid4, valid3 | valid4, valid4, carried);
}
