#pragma once

#include <algorithm>
#include <string_view>

#include "console/streams/byte_source.h"

namespace norvale {

// Bytes already in memory, as a stream: for reading a text with the same
// grammar as standard input.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}

  BlockRead Read(std::span<unsigned char> block) override {
    if (taken_ == bytes_.size()) return {BlockRead::Kind::end};
    const std::size_t count = std::min(block.size(), bytes_.size() - taken_);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(taken_), count, block.begin());
    taken_ += count;
    last_ = count;
    return {BlockRead::Kind::bytes, count};
  }

  void GiveBack(std::size_t unused) override { taken_ -= std::min(unused, last_); }

 private:
  std::string_view bytes_;
  std::size_t taken_ = 0;
  std::size_t last_ = 0;  // bytes of the last block
};

}  // namespace norvale
