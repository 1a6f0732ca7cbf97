// Any double's text must read back to it and follow the shortest-digit rule.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/numbers/render_number.h"
#include "tests/oracle/shortest_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
  const auto value = std::bit_cast<double>(bits);
  const std::string text(norvale::RenderNumber(value).View());

  // Read back by the C library, which shares no code with the rendering.
  const double back = std::strtod(text.c_str(), nullptr);
  const bool same = std::isnan(value) ? std::isnan(back) : std::bit_cast<std::uint64_t>(back) == bits;
  if (!same) std::abort();

  static norvale::oracle::ShortestRule rule;
  if (!rule.Check(value, text).empty()) std::abort();
  return 0;
}
