/*
 * Gives the shared angle its storage and stops the build if the bits of kDegreeToRadian ever
 * change.
 */
#include "calculation/angle.h"

#include <bit>
#include <cstdint>

namespace norvale {

static_assert(std::bit_cast<std::uint64_t>(kDegreeToRadian) == 0x3F91DF46A2529D39);

double x = 0;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): see angle.h

}  // namespace norvale
