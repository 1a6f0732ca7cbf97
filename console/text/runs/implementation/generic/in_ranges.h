#pragma once

// Bytes in one of a few ranges, as CountInRanges and ScanDigitRun take them.
#include "console/text/runs/implementation/generic/block_bits.h"

// The bytes of b in one of the first kRanges of ranges.
template <std::size_t kRanges>
[[gnu::always_inline]] inline Marks InRanges(Register b, const ByteRange* ranges) {
  Marks in = Vector::InAsciiRange(b, ranges[0].low, ranges[0].high);
  for (std::size_t i = 1; i < kRanges; ++i)
    in = Vector::Or(in, Vector::InAsciiRange(b, ranges[i].low, ranges[i].high));
  return in;
}

// run.template operator()<n>() with n the count of ranges, 1 to kMostRanges,
// made a constant, so that the compiler unrolls the tests of each step; any
// count from kMostRanges on counts as kMostRanges.
static_assert(kMostRanges == 4, "a case for each count of ranges");
template <class Run>
[[gnu::always_inline]] inline auto WithRangeCount(std::size_t range_count, Run run) {
  switch (range_count) {
    case 1:
      return run.template operator()<1>();
    case 2:
      return run.template operator()<2>();
    case 3:
      return run.template operator()<3>();
    default:
      return run.template operator()<4>();
  }
}
