// The runs in a 64-bit word, eight bytes a step, for every processor.
#include "console/text/runs/implementation/generic/dependencies.h"
#include "console/text/runs/implementation/portable/vector.h"

namespace norvale::runs::portable {

#include "console/text/runs/implementation/generic/algorithms.h"

const Implementation kImplementation = {"portable", BlankRunOf, NonBlankRunOf, DigitRunOf, CountInRangesOf};

}  // namespace norvale::runs::portable
