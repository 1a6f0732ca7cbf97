#pragma once

// Sixteen bytes that a vector looks up by the four-bit values of its lanes
// (Vector::LookUp): a class of bytes by one half of their bits.
namespace norvale::runs {

// A plain aggregate, no std::array: its member functions, emitted
// unoptimised in an object built for AVX2, would be functions shared with
// every other object (tests/own_symbols.py).
struct NibbleTable {
  // NOLINTNEXTLINE(modernize-avoid-c-arrays): see above
  unsigned char entries[16];
};

// A vector that looks a byte up in a table of sixteen in one step: the only
// ones the pass by the halves of bytes is built for.
template <class V>
concept LooksUpInOneStep = requires(const NibbleTable& table, typename V::Register v) {
  V::HighNibbles(v);
  V::LookUp(table, v);
  V::Disjoint(v, v);
};

}  // namespace norvale::runs
