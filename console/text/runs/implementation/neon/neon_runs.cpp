// The runs over NEON, sixteen bytes a step, which every AArch64 processor
// has.
#include "console/text/runs/implementation/generic/dependencies.h"
#include "console/text/runs/implementation/neon/vector.h"

namespace norvale::runs::neon {

#include "console/text/runs/implementation/generic/algorithms.h"

const Implementation kImplementation = {"NEON", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::neon
