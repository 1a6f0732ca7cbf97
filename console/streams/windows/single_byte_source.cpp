// Devices (NUL, a serial port) and anything without a way to look ahead: one
// byte per ReadFile, so that nothing beyond the bytes the reading uses is taken.
#include "console/streams/windows/handle_sources.h"

namespace norvale {
namespace {

class SingleByteSource final : public ByteSource {
 public:
  explicit SingleByteSource(HANDLE handle) : handle_(handle) {}
  BlockRead Read(std::span<unsigned char> block) override { return ReadOneByte(handle_, block); }
  void GiveBack(std::size_t /*unused*/) override {}  // every byte read was used

 private:
  HANDLE handle_;
};

}  // namespace

HeapPtr<ByteSource> OpenSingleByteSource(HANDLE handle) { return NewOnHeap<SingleByteSource>(handle); }

}  // namespace norvale
