// A regular file is read in blocks; when the reading is over, the file offset
// is set back to just past the last byte used.
#include <unistd.h>

#include <algorithm>

#include "console/streams/posix/descriptor_sources.h"

namespace norvale {
namespace {

class FileSource final : public ByteSource {
 public:
  FileSource(int fd, std::size_t block_limit) : fd_(fd), block_limit_(block_limit) {}

  BlockRead Read(std::span<unsigned char> block) override {
    return AnswerOf(ReadWaiting(fd_, block.first(std::min(block.size(), block_limit_))));
  }

  void GiveBack(std::size_t unused) override {
    if (unused > 0) ::lseek(fd_, -static_cast<off_t>(unused), SEEK_CUR);
  }

 private:
  int fd_;
  std::size_t block_limit_;
};

}  // namespace

HeapPtr<ByteSource> OpenFileSource(int fd, std::size_t block_limit) {
  if (::lseek(fd, 0, SEEK_CUR) < 0) return nullptr;  // the offset could not be set back
  return NewOnHeap<FileSource>(fd, block_limit);
}

}  // namespace norvale
