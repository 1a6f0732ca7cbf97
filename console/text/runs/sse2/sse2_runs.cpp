// The runs over SSE2, sixteen bytes a step, which every x86-64 processor has.
#include <cstddef>
#include <cstdint>

#include "console/text/runs/blank_bytes.h"
#include "console/text/runs/finish_run.h"
#include "console/text/runs/implementation.h"
#include "console/text/runs/sse2/vector.h"
#include "console/text/utf8.h"

namespace norvale::runs::sse2 {

#include "console/text/runs/generic/blank_run.h"
#include "console/text/runs/generic/count_in_ranges.h"
#include "console/text/runs/generic/digit_run.h"
#include "console/text/runs/generic/non_blank_run.h"

const Implementation kImplementation = {"SSE2", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::sse2
