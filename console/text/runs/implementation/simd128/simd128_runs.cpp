// The runs over WebAssembly's SIMD128, sixteen bytes a step.
#include "console/text/runs/implementation/generic/dependencies.h"
#include "console/text/runs/implementation/simd128/vector.h"

namespace norvale::runs::simd128 {

#include "console/text/runs/implementation/generic/algorithms.h"

const Implementation kImplementation = {"SIMD128", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::simd128
