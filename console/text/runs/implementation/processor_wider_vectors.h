#pragma once

namespace norvale::runs {

// The widest vectors of x86-64 beyond SSE2 that the processor has and whose
// registers the system saves: AVX2's of 32 bytes, or with them AVX-512BW's
// of 64. Built without either, to run anywhere; asked only once a text is
// long.
enum class WiderVectors { kNone, kAvx2, kAvx512 };
WiderVectors ProcessorWiderVectors();

}  // namespace norvale::runs
