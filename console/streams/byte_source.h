#pragma once

#include <cstddef>
#include <span>

namespace norvale {

// One answer of a byte stream asked for more: some bytes, its end, or a read error.
struct BlockRead {
  enum class Kind { bytes, end, error };
  Kind kind{};
  std::size_t count = 0;  // bytes placed at the start of the block, at least one
};

// A byte stream that the reader takes bytes from in blocks. Read waits until
// at least one byte is there, never until the block is full. When the reading
// is over, GiveBack is told how many of the bytes delivered last were not
// used, and the stream keeps them: it then stands just past the last byte
// used, as if it had been read one byte at a time.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual BlockRead Read(std::span<unsigned char> block) = 0;
  virtual void GiveBack(std::size_t unused) = 0;
};

}  // namespace norvale
