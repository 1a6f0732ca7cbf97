#pragma once

// The tables by which a vector tells, from the four-bit halves of a lead and
// of the byte after it, whether the two begin a well-formed sequence: made
// from the decoder's own rule (FitsAfter) when the code compiles, and
// checked there against it for every pair.
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"
#include "console/text/utf8.h"

namespace norvale::runs {

// The leads C2 to F4 in classes by their top four bits and the top four bits
// their first continuation byte may have, on which alone whether it fits
// depends: one bit a class, in a table of the lead's
// top four bits, one of its low four and one of the next byte's top four.
// A lead's top four bits hold classes whose low four bits do not meet, so
// the three looked up and joined by And are not 0 exactly where a lead and
// its next byte begin a sequence. Eight classes: C2 to CF, D0 to DF, E0,
// E1 to EC with EE and EF, ED, F0, F1 to F3, F4.
struct LeadNibbleTables {
  NibbleTable lead_high;
  NibbleTable lead_low;
  NibbleTable next_high;
  unsigned classes;
};

constexpr std::uint16_t FirstContinuationHighs(unsigned char lead) {
  std::uint16_t highs = 0;
  for (unsigned high = 0; high < 16; ++high) {
    if (FitsAfter(lead, 0, static_cast<unsigned char>(high << 4)))
      highs = static_cast<std::uint16_t>(highs | 1U << high);
  }
  return highs;
}

constexpr LeadNibbleTables MakeLeadNibbleTables() {
  LeadNibbleTables t{};
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): a table made when the code compiles
  unsigned class_of_lead[0x100] = {};
  for (unsigned lead = 0xC2; lead <= 0xF4; ++lead) {
    const std::uint16_t highs = FirstContinuationHighs(static_cast<unsigned char>(lead));
    unsigned bit = 0;
    for (unsigned other = 0xC2; other < lead && bit == 0; ++other) {
      if (other >> 4 == lead >> 4 && FirstContinuationHighs(static_cast<unsigned char>(other)) == highs)
        bit = class_of_lead[other];
    }
    if (bit == 0) bit = 1U << t.classes++;
    class_of_lead[lead] = bit;
    t.lead_high.entries[lead >> 4] = static_cast<unsigned char>(t.lead_high.entries[lead >> 4] | bit);
    t.lead_low.entries[lead & 0x0F] = static_cast<unsigned char>(t.lead_low.entries[lead & 0x0F] | bit);
    for (unsigned high = 0; high < 16; ++high) {
      if ((highs >> high & 1) != 0)
        t.next_high.entries[high] = static_cast<unsigned char>(t.next_high.entries[high] | bit);
    }
  }
  return t;
}
constexpr LeadNibbleTables kLeadNibbleTables = MakeLeadNibbleTables();
static_assert(kLeadNibbleTables.classes <= 8, "one bit a class in a byte");

// Exact for every byte before every top half of a next byte, and the first
// continuation's range depends on the top half alone: exact for every pair.
constexpr bool LeadNibbleTablesAreTheLeads() {
  const LeadNibbleTables& t = kLeadNibbleTables;
  for (unsigned lead = 0; lead <= 0xFF; ++lead) {
    const auto l = static_cast<unsigned char>(lead);
    for (unsigned high = 0; high < 16; ++high) {
      const bool looked_up =
          (t.lead_high.entries[lead >> 4] & t.lead_low.entries[lead & 0x0F] & t.next_high.entries[high]) != 0;
      const bool lead_fits =
          lead >= 0xC2 && lead <= 0xF4 && FitsAfter(l, 0, static_cast<unsigned char>(high << 4));
      if (looked_up != lead_fits) return false;
    }
    if (lead < 0xC2 || lead > 0xF4) continue;
    for (unsigned byte = 0; byte <= 0xFF; ++byte) {
      const auto b = static_cast<unsigned char>(byte);
      if (FitsAfter(l, 0, b) != FitsAfter(l, 0, static_cast<unsigned char>(byte & 0xF0))) return false;
    }
  }
  return true;
}
static_assert(LeadNibbleTablesAreTheLeads());

}  // namespace norvale::runs
