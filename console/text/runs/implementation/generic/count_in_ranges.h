#pragma once

// CountInRanges, a vector of bytes at a time.
#include "console/text/runs/implementation/generic/in_ranges.h"

template <std::size_t kRanges>
std::size_t CountIn(const char* text, std::size_t size, const ByteRange* given) {
  // NOLINTBEGIN(modernize-avoid-c-arrays): a std::array calls shared functions (blank_bytes.h)
  ByteRange ranges[kRanges];
  for (std::size_t i = 0; i < kRanges; ++i) ranges[i] = given[i];
  std::size_t count = 0;
  for (; count + Vector::kBytes <= size; count += Vector::kBytes) {
    const std::uint64_t mask = Vector::Mask(InRanges<kRanges>(Vector::Load(text + count), ranges));
    if (mask != kAllLanes) return count + FirstClear(mask);
  }
  const auto in_ranges = [&](unsigned char byte) {
    for (std::size_t i = 0; i < kRanges; ++i) {
      if (byte >= ranges[i].low && byte <= ranges[i].high) return true;
    }
    return false;
  };
  while (count < size && in_ranges(static_cast<unsigned char>(text[count]))) ++count;
  return count;
  // NOLINTEND(modernize-avoid-c-arrays)
}

inline std::size_t CountInRangesOf(const char* text, std::size_t size, const ByteRange* ranges,
                                   std::size_t range_count) {
  if (range_count == 0) return 0;
  return WithRangeCount(range_count,
                        [&]<std::size_t kRanges>() { return CountIn<kRanges>(text, size, ranges); });
}
