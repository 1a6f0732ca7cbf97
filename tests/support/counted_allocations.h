#pragma once

namespace norvale::testing {

// How many times operator new has been called in this process: the program
// that links counted_allocations.cpp counts every allocation of its own.
long AllocationsSoFar();

}  // namespace norvale::testing
