#pragma once

// What the generic algorithms use from outside the namespace that includes
// them: an instruction set's file includes this before it opens its
// namespace, and generic/algorithms.h inside it.
#include <cstddef>
#include <cstdint>

#include "console/text/runs/implementation/blank_bytes.h"
#include "console/text/runs/implementation/blank_nibble_tables.h"
#include "console/text/runs/implementation/finish_run.h"
#include "console/text/runs/implementation/implementation.h"
#include "console/text/runs/implementation/lead_nibble_tables.h"
#include "console/text/utf8.h"
