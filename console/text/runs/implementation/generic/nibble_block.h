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
// well-formed (kLeadNibbleTables), the lead's bits 5 and 4 whether it asks
// for two or three continuation bytes, which the bytes two and three on are
// tested for where they stand, past the block too, so that only the
// sequences that are whole leave the vectors; and the three bytes' halves
// give whether a blank past ASCII begins there (kBlankNibbleTables): a
// blank's bytes are a well-formed sequence, so no blank so found needs the
// sequence's check.
[[gnu::always_inline]] inline DecidedBlock DecideBlockByNibbles(const char* p, std::uint64_t carried) {
  std::uint64_t not_whole = 0;
  std::uint64_t three_or_four = 0;
  std::uint64_t four = 0;
  std::uint64_t not_blanks = 0;
  const Register low_half = Vector::Splat(0x0F);
  for (std::size_t i = 0; i < kBlock; i += Vector::kBytes) {
    const Register b0 = Vector::Load(p + i);
    const Register b1 = Vector::Load(p + i + 1);
    const Register b2 = Vector::Load(p + i + 2);
    const Register high0 = Vector::HighNibbles(b0);
    const Register low0 = Vector::And(b0, low_half);
    const Register high1 = Vector::HighNibbles(b1);
    // A lead that fits its next byte has that continuation byte; one of
    // three bytes or more asks for another after it, one of four a third.
    const LeadNibbleTables& leads = kLeadNibbleTables;
    const Register lead = Vector::And(LookUpHalves(leads.lead_high, leads.lead_low, high0, low0),
                                      Vector::LookUp(leads.next_high, high1));
    // A lead that fits has its top two bits set; from E0 its bit 5 too, from
    // F0 its bit 4 as well. Their masks read the top bits alone.
    const Register from_e0 = Vector::TopBitFrom(b0, 5);
    const Register from_f0 = Vector::And(from_e0, Vector::TopBitFrom(b0, 4));
    const Register cut =
        Vector::Or(Vector::AndNot(Vector::ContinuationBytes(b2), from_e0),
                   Vector::AndNot(Vector::ContinuationBytes(Vector::Load(p + i + 3)), from_f0));
    const Register broken = Vector::Or(Vector::Equals(lead, 0), cut);
    not_whole |= Vector::Mask(broken) << i;
    three_or_four |= Vector::Mask(Vector::AndNot(broken, from_e0)) << i;
    four |= Vector::Mask(Vector::AndNot(broken, from_f0)) << i;
    const BlankNibbleTables& blanks = kBlankNibbleTables;
    const Register blank = Vector::And(
        Vector::And(LookUpHalves(blanks.first_high, blanks.first_low, high0, low0),
                    LookUpHalves(blanks.second_high, blanks.second_low, high1, Vector::And(b1, low_half))),
        LookUpHalves(blanks.third_high, blanks.third_low, Vector::HighNibbles(b2),
                     Vector::And(b2, low_half)));
    const Register ascii_blank = Vector::Same(Vector::LookUp(kAsciiBlanksByLowNibble, low0), b0);
    not_blanks |= Vector::Mask(Vector::AndNot(ascii_blank, Vector::Equals(blank, 0))) << i;
  }
  return {AskedByNested(~not_whole, three_or_four, four, carried), ~not_blanks};
}
