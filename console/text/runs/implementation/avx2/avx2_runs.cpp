// The runs over AVX2, thirty-two bytes a step; built with -mavx2 and run only
// once the processor has said it has AVX2.
#include "console/text/runs/implementation/avx2/vector.h"
#include "console/text/runs/implementation/generic/dependencies.h"

namespace norvale::runs::avx2 {

#include "console/text/runs/implementation/generic/algorithms.h"

const Implementation kImplementation = {"AVX2", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::avx2
