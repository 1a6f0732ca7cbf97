#pragma once

// AVX2's vector operations out of line, on 32 bytes in memory, for the
// vectors' own test: only the object that defines them is built for AVX2,
// so the test, built for any processor, calls them once it has asked the
// processor, and shares no inline function with them.
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"

namespace norvale::runs::avx2::lanes {

// A plain aggregate, for no member function built for AVX2.
struct Lanes {
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
  unsigned char bytes[32];
};

Lanes Load(const char* p);
Lanes Splat(unsigned char c);
Lanes Equals(Lanes v, unsigned char c);
Lanes Same(Lanes a, Lanes b);
Lanes Or(Lanes a, Lanes b);
Lanes And(Lanes a, Lanes b);
Lanes Xor(Lanes a, Lanes b);
Lanes AndNot(Lanes a, Lanes b);
Lanes Add(Lanes a, Lanes b);
Lanes AddOnes(Lanes count, Lanes matches);
std::uint64_t SumBytes(Lanes v);
Lanes InRange(Lanes v, unsigned char low, unsigned char high);
Lanes AtLeast(Lanes v, unsigned char low);
Lanes ContinuationBytes(Lanes v);
Lanes AtLeastC0(Lanes v);
Lanes EqualsForAny(Lanes v, unsigned char c);
Lanes InRangeForAny(Lanes v, unsigned char low, unsigned char high);
Lanes HighNibbles(Lanes v);
Lanes LookUp(const NibbleTable& table, Lanes nibbles);
Lanes TopBitFrom(Lanes v, int bit);
std::uint64_t Mask(Lanes v);
bool Any(Lanes v);
bool All(Lanes v);

}  // namespace norvale::runs::avx2::lanes
