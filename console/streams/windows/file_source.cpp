// A disk file is read in blocks; when the reading is over, the file pointer
// is set back to just past the last byte used.
#include <algorithm>

#include "console/streams/windows/handle_sources.h"

namespace norvale {
namespace {

bool MoveFilePointer(HANDLE file, LONGLONG by) {
  LARGE_INTEGER distance;
  distance.QuadPart = by;
  return ::SetFilePointerEx(file, distance, nullptr, FILE_CURRENT) != FALSE;
}

class FileSource final : public ByteSource {
 public:
  FileSource(HANDLE file, std::size_t block_limit) : file_(file), block_limit_(block_limit) {}

  BlockRead Read(std::span<unsigned char> block) override {
    return ReadHandle(file_, block.first(std::min(block.size(), block_limit_)));
  }

  void GiveBack(std::size_t unused) override {
    if (unused > 0) MoveFilePointer(file_, -static_cast<LONGLONG>(unused));
  }

 private:
  HANDLE file_;
  std::size_t block_limit_;
};

}  // namespace

HeapPtr<ByteSource> OpenFileSource(HANDLE file, std::size_t block_limit) {
  if (!MoveFilePointer(file, 0)) return nullptr;  // the pointer could not be set back
  return NewOnHeap<FileSource>(file, block_limit);
}

}  // namespace norvale
