#pragma once

#include <functional>

namespace norvale {

// One answer of a byte stream: a byte, its end, or a read error.
struct ByteRead {
  enum class Kind { byte, end, error };
  Kind kind;
  unsigned char byte = 0;
  int error = 0;  // errno, for Kind::error
};

// Where the reader takes its bytes from, one at a time and only on demand.
using ByteSource = std::function<ByteRead()>;

// Standard input, one byte per read(2), so that nothing beyond what the
// reading consumes is taken from it.
ByteRead ReadStandardInputByte();

}  // namespace norvale
