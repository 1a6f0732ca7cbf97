#include <sys/stat.h>

#include "console/streams/posix/descriptor_sources.h"

namespace norvale {

std::unique_ptr<ByteSource> OpenDescriptorSource(int fd, std::size_t block_limit) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return OpenSingleByteSource(fd);
  std::unique_ptr<ByteSource> file;
  std::unique_ptr<PeekStrategy> peek;
  if (S_ISREG(status.st_mode)) file = OpenFileSource(fd, block_limit);
  if (S_ISFIFO(status.st_mode)) peek = OpenPipePeek(fd);
  if (S_ISSOCK(status.st_mode)) peek = OpenSocketPeek(fd);
  if (file) return file;
  if (peek) return std::make_unique<PeekingSource>(std::move(peek), block_limit);
  return OpenSingleByteSource(fd);
}

}  // namespace norvale
