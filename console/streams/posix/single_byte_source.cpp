// Terminals, devices and anything without a way to look ahead: one byte per
// read(2), so that nothing beyond the bytes the reading uses is taken.
#include "console/streams/posix/descriptor_sources.h"

namespace norvale {
namespace {

class SingleByteSource final : public ByteSource {
 public:
  explicit SingleByteSource(int fd) : fd_(fd) {}
  BlockRead Read(std::span<unsigned char> block) override { return ReadOneByte(fd_, block); }
  void GiveBack(std::size_t /*unused*/) override {}  // every byte read was used

 private:
  int fd_;
};

}  // namespace

HeapPtr<ByteSource> OpenSingleByteSource(int fd) { return NewOnHeap<SingleByteSource>(fd); }

}  // namespace norvale
