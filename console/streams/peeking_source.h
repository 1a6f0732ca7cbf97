#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "console/memory/heap_ptr.h"
#include "console/streams/byte_source.h"

namespace norvale {

// What a look at a stream found: bytes that are waiting, copied into the
// block, of which the first `taken` are already consumed; or its end, or an
// error. refused says the stream cannot be looked at, now or ever: from then
// on it is read one byte at a time, and a refused look without bytes gave no
// answer at all.
struct Peek {
  BlockRead read;
  std::size_t taken = 0;
  bool refused = false;
};

// How one kind of stream is looked at without being consumed: tee(2) for a
// Linux pipe, MSG_PEEK for a stream socket, PeekNamedPipe for a Windows pipe.
class PeekStrategy {
 public:
  virtual ~PeekStrategy() = default;
  // Waits until a byte is waiting or the stream has ended, then copies what
  // is waiting into block, consuming no more than the bytes it reports taken.
  virtual Peek Look(std::span<unsigned char> block) = 0;
  // Consumes count bytes that a look showed waiting.
  virtual void Take(std::size_t count, std::span<unsigned char> scratch) = 0;
  // Consumes and delivers one byte, the way every stream can be read.
  virtual BlockRead ReadOneByte(std::span<unsigned char> block) = 0;
};

// A stream read in blocks that are only looked at: the bytes of a block are
// consumed once the reader has used them, when it asks for the next block or
// gives back the rest, so the stream keeps exactly what the reading did not use.
class PeekingSource final : public ByteSource {
 public:
  PeekingSource(HeapPtr<PeekStrategy> stream, std::size_t block_limit)
      : stream_(std::move(stream)), block_limit_(block_limit) {}

  BlockRead Read(std::span<unsigned char> block) override;
  void GiveBack(std::size_t unused) override;

 private:
  HeapPtr<PeekStrategy> stream_;
  std::size_t block_limit_;
  std::size_t waiting_ = 0;  // bytes of the last block still waiting in the stream
  bool one_byte_at_a_time_ = false;
};

// A stream read through peek; null where there is no peek, the stream being
// of a kind that cannot be looked at, or where the heap cannot hold the source.
HeapPtr<ByteSource> OpenPeekingSource(HeapPtr<PeekStrategy> peek, std::size_t block_limit);

}  // namespace norvale
