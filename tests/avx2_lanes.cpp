// Built with the options of the AVX2 runs.
#include "tests/avx2_lanes.h"

#include "console/text/runs/implementation/avx2/vector.h"

namespace norvale::runs::avx2::lanes {

#include "tests/out_of_line_vector_definitions.h"

}  // namespace norvale::runs::avx2::lanes
