#pragma once

// Any block of a word decided by the four-bit halves of its bytes, where a
// vector looks a byte up in a table of sixteen in one step: what DecideBlock
// answers, with a few look-ups where it compares each byte with many values.
#include "console/text/runs/implementation/generic/sequence_tails.h"

// The pass is a template over V, so that only the namespace of a vector
// that LooksUpInOneStep (nibble_table.h) compiles it.

// The entries that high_nibbles and low_nibbles pick, joined by And.
template <class V>
[[gnu::always_inline]] inline typename V::Register LookUpHalves(const NibbleTable& high,
                                                                const NibbleTable& low,
                                                                typename V::Register high_nibbles,
                                                                typename V::Register low_nibbles) {
  return V::And(V::LookUp(high, high_nibbles), V::LookUp(low, low_nibbles));
}

// The bytes where no blank past ASCII begins, for the halves of the bytes
// there and one and two places on (kBlankNibbleTables): where the six
// entries they pick, joined by And, are 0.
template <class V>
[[gnu::always_inline]] inline typename V::Marks NoBlankPastAsciiByNibbles(
    typename V::Register high0, typename V::Register low0, typename V::Register high1,
    typename V::Register low1, typename V::Register high2, typename V::Register low2) {
  const BlankNibbleTables& blanks = kBlankNibbleTables;
  return V::Disjoint(V::And(LookUpHalves<V>(blanks.first_high, blanks.first_low, high0, low0),
                            LookUpHalves<V>(blanks.second_high, blanks.second_low, high1, low1)),
                     LookUpHalves<V>(blanks.third_high, blanks.third_low, high2, low2));
}

// Whether a blank past ASCII begins in the block from p.
template <class V>
[[gnu::always_inline]] inline bool BlankPastAsciiInByNibbles(const char* p) {
  const typename V::Register low_half = V::Splat(0x0F);
  const auto no_blank_at = [p, low_half](std::size_t i) {
    const typename V::Register b0 = V::Load(p + i);
    const typename V::Register b1 = V::Load(p + i + 1);
    const typename V::Register b2 = V::Load(p + i + 2);
    return NoBlankPastAsciiByNibbles<V>(V::HighNibbles(b0), V::And(b0, low_half), V::HighNibbles(b1),
                                        V::And(b1, low_half), V::HighNibbles(b2), V::And(b2, low_half));
  };
  typename V::Marks none = no_blank_at(0);
  for (std::size_t i = V::kBytes; i < kBlock; i += V::kBytes) none = V::And(none, no_blank_at(i));
  return !V::All(none);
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
template <class V>
[[gnu::always_inline]] inline DecidedBlock DecideBlockByNibbles(const char* p, std::uint64_t carried) {
  std::uint64_t not_whole = 0;
  std::uint64_t three_or_four = 0;
  std::uint64_t four = 0;
  std::uint64_t not_blanks = 0;
  const typename V::Register low_half = V::Splat(0x0F);
  for (std::size_t i = 0; i < kBlock; i += V::kBytes) {
    const typename V::Register b0 = V::Load(p + i);
    const typename V::Register b1 = V::Load(p + i + 1);
    const typename V::Register b2 = V::Load(p + i + 2);
    const typename V::Register high0 = V::HighNibbles(b0);
    const typename V::Register low0 = V::And(b0, low_half);
    const typename V::Register high1 = V::HighNibbles(b1);
    // A lead that fits its next byte has that continuation byte; one of
    // three bytes or more asks for another after it, one of four a third.
    const LeadNibbleTables& leads = kLeadNibbleTables;
    const typename V::Marks no_lead = V::Disjoint(
        LookUpHalves<V>(leads.lead_high, leads.lead_low, high0, low0), V::LookUp(leads.next_high, high1));
    // A lead that fits has its top two bits set; from E0 its bit 5 too, from
    // F0 its bit 4 as well, which HasBit reads.
    const typename V::Marks from_e0 = V::HasBit(b0, 5);
    const typename V::Marks from_f0 = V::And(from_e0, V::HasBit(b0, 4));
    const typename V::Marks cut = V::Or(V::AndNot(V::ContinuationBytes(b2), from_e0),
                                        V::AndNot(V::ContinuationBytes(V::Load(p + i + 3)), from_f0));
    const typename V::Marks broken = V::Or(no_lead, cut);
    not_whole |= V::Mask(broken) << i;
    three_or_four |= V::Mask(V::AndNot(broken, from_e0)) << i;
    four |= V::Mask(V::AndNot(broken, from_f0)) << i;
    const typename V::Marks no_blank = NoBlankPastAsciiByNibbles<V>(high0, low0, high1, V::And(b1, low_half),
                                                                    V::HighNibbles(b2), V::And(b2, low_half));
    const typename V::Marks ascii_blank = V::Same(V::LookUp(kAsciiBlanksByLowNibble, low0), b0);
    not_blanks |= V::Mask(V::AndNot(ascii_blank, no_blank)) << i;
  }
  return {AskedByNested(~not_whole, three_or_four, four, carried), ~not_blanks};
}
