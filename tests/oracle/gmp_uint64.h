#pragma once

#include <gmp.h>

#include <cstdint>

namespace norvale::oracle {

// GMP's _ui calls take an unsigned long, which has 32 bits on i386 and
// Windows: a 64-bit value goes in as one whole word instead.
inline void SetUint64(mpz_t number, std::uint64_t value) {
  mpz_import(number, 1, -1, sizeof value, 0, 0, &value);
}

}  // namespace norvale::oracle
