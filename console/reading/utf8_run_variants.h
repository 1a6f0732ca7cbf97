#pragma once

#include <string_view>

#include "console/reading/utf8_runs.h"

namespace norvale::utf8_kernels {

// The implementations BlankRun and NonBlankRun choose from, named so that
// the tests can hold each against the decoding rules whatever the processor
// running them prefers. Each exists only where the build has it.
CharacterRun BlankRunSse2(std::string_view text);
CharacterRun NonBlankRunSse2(std::string_view text);
CharacterRun BlankRunAvx2(std::string_view text);
CharacterRun NonBlankRunAvx2(std::string_view text);

}  // namespace norvale::utf8_kernels
