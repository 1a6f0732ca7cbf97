#pragma once

namespace norvale {

// The angle of the one question: degrees as read, radians once a calculation
// has converted it. 0 until the reading stores a number.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the angle the steps share
extern double x;

// The double nearest to pi / 180 (bits 0x3F91DF46A2529D39).
inline constexpr double kDegreeToRadian = 0.017453292519943295;

}  // namespace norvale
