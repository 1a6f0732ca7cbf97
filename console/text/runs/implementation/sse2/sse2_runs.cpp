// The runs over SSE2, sixteen bytes a step, which every x86-64 processor has.
#include "console/text/runs/implementation/generic/dependencies.h"
#include "console/text/runs/implementation/sse2/vector.h"

namespace norvale::runs::sse2 {

#include "console/text/runs/implementation/generic/algorithms.h"

const Implementation kImplementation = {"SSE2", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::sse2
