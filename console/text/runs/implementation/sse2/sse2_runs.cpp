// The runs over SSE2, sixteen bytes a step, which every x86-64 processor has.
#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/blank_bytes.h"
#include "console/text/runs/implementation/finish_run.h"
#include "console/text/runs/implementation/implementation.h"
#include "console/text/runs/implementation/sse2/vector.h"
#include "console/text/utf8.h"

namespace norvale::runs::sse2 {

#include "console/text/runs/implementation/generic/blank_run.h"
#include "console/text/runs/implementation/generic/count_in_ranges.h"
#include "console/text/runs/implementation/generic/digit_run.h"
#include "console/text/runs/implementation/generic/non_blank_run.h"

const Implementation kImplementation = {"SSE2", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::sse2
