#pragma once

namespace norvale::vector {

// Whether the processor and the system run AVX2; false where the build has
// no AVX2 paths.
bool HasAvx2();

}  // namespace norvale::vector
