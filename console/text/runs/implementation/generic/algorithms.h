#pragma once

// Every generic algorithm, for an implementation's file to include inside
// its namespace (portable/, sse2/, avx2/, avx512/, neon/, simd128/), after
// its Vector and generic/dependencies.h.
// Each is written once over Vector, so every function they define is that
// implementation's own. They call nothing outside it but FinishRun, which is
// built for any processor.
#include "console/text/runs/implementation/generic/blank_run.h"
#include "console/text/runs/implementation/generic/count_in_ranges.h"
#include "console/text/runs/implementation/generic/digit_run.h"
#include "console/text/runs/implementation/generic/non_blank_run.h"
