// The runs over AVX2, thirty-two bytes a step; built with -mavx2 and run only
// once the processor has said it has AVX2.
#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/avx2/vector.h"
#include "console/text/runs/implementation/blank_bytes.h"
#include "console/text/runs/implementation/finish_run.h"
#include "console/text/runs/implementation/implementation.h"
#include "console/text/utf8.h"

namespace norvale::runs::avx2 {

#include "console/text/runs/implementation/generic/blank_run.h"
#include "console/text/runs/implementation/generic/count_in_ranges.h"
#include "console/text/runs/implementation/generic/digit_run.h"
#include "console/text/runs/implementation/generic/non_blank_run.h"

const Implementation kImplementation = {"AVX2", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::avx2
