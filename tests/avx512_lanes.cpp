// Built with the options of the AVX-512BW runs.
#include "tests/avx512_lanes.h"

#include "console/text/runs/implementation/avx512/vector.h"

namespace norvale::runs::avx512::lanes {

#include "tests/out_of_line_vector_definitions.h"

}  // namespace norvale::runs::avx512::lanes
