#pragma once

namespace norvale::runs {

// Whether the processor has AVX2 and the system saves its registers. Built
// without AVX2, to run anywhere; asked only once a text is long.
bool ProcessorHasAvx2();

}  // namespace norvale::runs
