#include "console/streams/peeking_source.h"

#include <algorithm>
#include <array>
#include <utility>

namespace norvale {

BlockRead PeekingSource::Read(std::span<unsigned char> block) {
  // A block is asked for only once the reader has used the last one up.
  stream_->Take(waiting_, block);
  waiting_ = 0;
  if (one_byte_at_a_time_) return stream_->ReadOneByte(block);
  const Peek peek = stream_->Look(block.first(std::min(block.size(), block_limit_)));
  one_byte_at_a_time_ = peek.refused;
  if (peek.read.kind == BlockRead::Kind::bytes) {
    waiting_ = peek.read.count - peek.taken;
    return peek.read;
  }
  return peek.refused ? stream_->ReadOneByte(block) : peek.read;
}

// The taken bytes lead the block and the reader used at least its first
// byte, so the unused ones are all still waiting.
void PeekingSource::GiveBack(std::size_t unused) {
  std::array<unsigned char, 4096> scratch{};
  stream_->Take(waiting_ - std::min(unused, waiting_), scratch);
  waiting_ = 0;
}

HeapPtr<ByteSource> OpenPeekingSource(HeapPtr<PeekStrategy> peek, std::size_t block_limit) {
  if (!peek) return nullptr;
  return NewOnHeap<PeekingSource>(std::move(peek), block_limit);
}

}  // namespace norvale
