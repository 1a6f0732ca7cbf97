// The bulk paths compiled for AVX2, thirty-two bytes at a time; BlankRun and
// NonBlankRun take them once the processor says it has AVX2.
#include "console/reading/utf8_run_kernels.h"
#include "console/reading/utf8_run_variants.h"
#include "console/reading/vector/avx2.h"

namespace norvale::utf8_kernels {

CharacterRun BlankRunAvx2(std::string_view text) { return BlankRunOf<vector::Avx2>(text); }
CharacterRun NonBlankRunAvx2(std::string_view text) { return NonBlankRunOf<vector::Avx2>(text); }

}  // namespace norvale::utf8_kernels
