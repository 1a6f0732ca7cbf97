#pragma once

// Any block of a word decided by the four-bit halves of its bytes, where a
// vector looks a byte up in a table of sixteen in one step: what DecideBlock
// answers, with a few look-ups where it compares each byte with many values.
#include "console/text/runs/implementation/generic/sequence_tails.h"

// The table entries that the halves of b pick, joined by And.
[[gnu::always_inline]] inline Register LookUpHalves(const NibbleTable& high, const NibbleTable& low,
                                                    Register high_nibbles, Register low_nibbles) {
  return Vector::And(Vector::LookUp(high, high_nibbles), Vector::LookUp(low, low_nibbles));
}

// The same as DecideBlock, blank starts exact. At each position, the lead
// and next byte's halves give whether a sequence's first two bytes are
// well-formed (kLeadNibbleTables), the lead's top half whether it asks for
// two or three continuation bytes, and the three bytes' halves whether a
// blank past ASCII begins there (kBlankNibbleTables): a blank's bytes are a
// well-formed sequence, so no blank so found needs the sequence's check.
[[gnu::always_inline]] inline DecidedBlock DecideBlockByNibbles(const char* p, std::uint64_t carried) {
  std::uint64_t continuations = 0;
  std::uint64_t not_leads = 0;
  std::uint64_t from_e0 = 0;
  std::uint64_t from_f0 = 0;
  std::uint64_t not_blanks = 0;
  const Register low_half = Vector::Splat(0x0F);
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
    const Register b0 = Vector::Load(p + i);
    const Register b1 = Vector::Load(p + i + 1);
    const Register b2 = Vector::Load(p + i + 2);
    const Register high0 = Vector::HighNibbles(b0);
    const Register low0 = Vector::And(b0, low_half);
    const Register high1 = Vector::HighNibbles(b1);
    const LeadNibbleTables& leads = kLeadNibbleTables;
    const Register lead = Vector::And(LookUpHalves(leads.lead_high, leads.lead_low, high0, low0),
                                      Vector::LookUp(leads.next_high, high1));
    continuations |= Vector::Mask(Vector::ContinuationBytes(b0)) << i;
    not_leads |= Vector::Mask(Vector::Equals(lead, 0)) << i;
    from_e0 |= Vector::Mask(Vector::LookUp(kFromE0ByHighNibble, high0)) << i;
    from_f0 |= Vector::Mask(Vector::LookUp(kFromF0ByHighNibble, high0)) << i;
    const BlankNibbleTables& blanks = kBlankNibbleTables;
    const Register blank = Vector::And(
        Vector::And(LookUpHalves(blanks.first_high, blanks.first_low, high0, low0),
                    LookUpHalves(blanks.second_high, blanks.second_low, high1, Vector::And(b1, low_half))),
        LookUpHalves(blanks.third_high, blanks.third_low, Vector::HighNibbles(b2),
                     Vector::And(b2, low_half)));
    const Register ascii_blank = Vector::Same(Vector::LookUp(kAsciiBlanksByLowNibble, low0), b0);
    not_blanks |= Vector::Mask(Vector::AndNot(ascii_blank, Vector::Equals(blank, 0))) << i;
  }
  // The continuation bytes at positions 64 to 66, which only leads among
  // the last three positions ask for; taken whatever those are, for no
  // branch on them.
  const std::uint64_t beyond = Vector::Mask(Vector::ContinuationBytes(Vector::Load(p + kBlock))) & 7;
  const auto continuation_on = [continuations, beyond](unsigned k) {
    return continuations >> k | beyond << (64 - k);
  };
  // A lead that fits its next byte has that continuation byte: the rest of
  // its sequence is asked of the two after.
  const std::uint64_t whole = ~not_leads & (~from_e0 | continuation_on(2)) & (~from_f0 | continuation_on(3));
  return {Asked(whole, whole & from_e0, whole & from_f0, carried), ~not_blanks};
}
