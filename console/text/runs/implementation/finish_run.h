#pragma once

#include <cstddef>

#include "console/text/runs/character_runs.h"

namespace norvale::runs {

// Goes on from run one character at a time while each is a blank (or, for
// blanks false, while none is), stopping before a lead byte whose sequence
// might reach past size: where every implementation ends a run. Out of line,
// so that it is built once, for any processor.
CharacterRun FinishRun(const char* text, std::size_t size, CharacterRun run, bool blanks);

}  // namespace norvale::runs
