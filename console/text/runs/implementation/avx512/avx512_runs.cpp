// The runs over AVX-512BW, a block of sixty-four bytes a step; built with
// -mavx512bw and run only once the processor has said it has AVX-512BW.
#include "console/text/runs/implementation/avx512/vector.h"
#include "console/text/runs/implementation/generic/dependencies.h"

namespace norvale::runs::avx512 {

#include "console/text/runs/implementation/generic/algorithms.h"

const Implementation kImplementation = {"AVX-512", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::avx512
