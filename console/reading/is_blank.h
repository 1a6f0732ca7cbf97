#pragma once

namespace norvale {

// Whether c is Unicode White_Space (25 code points, line ends among them).
bool IsBlank(char32_t c);

}  // namespace norvale
