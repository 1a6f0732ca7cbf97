// The runs over AVX2, thirty-two bytes a step; built with -mavx2 and run only
// once the processor has said it has AVX2.
#include <cstddef>
#include <cstdint>

#include "console/text/runs/avx2/vector.h"
#include "console/text/runs/blank_bytes.h"
#include "console/text/runs/finish_run.h"
#include "console/text/runs/implementation.h"
#include "console/text/utf8.h"

namespace norvale::runs::avx2 {

#include "console/text/runs/generic/blank_run.h"
#include "console/text/runs/generic/count_in_ranges.h"
#include "console/text/runs/generic/digit_run.h"
#include "console/text/runs/generic/non_blank_run.h"

const Implementation kImplementation = {"AVX2", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::avx2
