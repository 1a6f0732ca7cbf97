#include "console/streams/windows/handle_sources.h"

namespace norvale {
namespace {

// A process started without standard input (detached): nothing to read.
class NoInput final : public ByteSource {
 public:
  BlockRead Read(std::span<unsigned char> /*block*/) override { return {BlockRead::Kind::end}; }
  void GiveBack(std::size_t /*unused*/) override {}
};

}  // namespace

std::unique_ptr<ByteSource> OpenHandleSource(HANDLE handle, std::size_t block_limit) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return std::make_unique<NoInput>();
  std::unique_ptr<ByteSource> source;
  switch (::GetFileType(handle)) {
    case FILE_TYPE_DISK:
      source = OpenFileSource(handle, block_limit);
      break;
    case FILE_TYPE_PIPE:
      source = std::make_unique<PeekingSource>(OpenPipePeek(handle), block_limit);
      break;
    case FILE_TYPE_CHAR:
      source = OpenConsoleSource(handle);
      break;
    default:
      break;
  }
  return source ? std::move(source) : OpenSingleByteSource(handle);
}

}  // namespace norvale
