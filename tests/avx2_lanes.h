#pragma once

// AVX2's vector operations out of line, on 32 bytes in memory, for the
// vectors' own test (out_of_line_vector.h).
#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/nibble_table.h"

namespace norvale::runs::avx2::lanes {

constexpr std::size_t kLaneBytes = 32;
constexpr std::size_t kMarkBytes = 32;  // an answer is a vector of bytes
#include "tests/out_of_line_vector.h"

}  // namespace norvale::runs::avx2::lanes
