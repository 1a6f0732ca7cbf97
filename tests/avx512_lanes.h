#pragma once

// AVX-512BW's vector operations out of line, on 64 bytes in memory, for the
// vectors' own test (out_of_line_vector.h).
#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"

namespace norvale::runs::avx512::lanes {

constexpr std::size_t kLaneBytes = 64;
constexpr std::size_t kMarkBytes = 8;  // an answer is a 64-bit mask
#include "tests/out_of_line_vector.h"

}  // namespace norvale::runs::avx512::lanes
