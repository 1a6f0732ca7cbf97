/*
 * Matches a descriptor's file type to a way of reading it, with single bytes as the fallback.
 */
#include <sys/stat.h>

#include <cerrno>

#include "console/streams/no_input.h"
#include "console/streams/posix/descriptor_sources.h"

namespace norvale {

HeapPtr<ByteSource> OpenDescriptorSource(int fd, std::size_t block_limit) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return errno == EBADF ? OpenNoInput() : OpenSingleByteSource(fd);
  HeapPtr<ByteSource> source;
  if (S_ISREG(status.st_mode)) source = OpenFileSource(fd, block_limit);
  if (S_ISFIFO(status.st_mode)) source = OpenPeekingSource(OpenPipePeek(fd), block_limit);
  if (S_ISSOCK(status.st_mode)) source = OpenPeekingSource(OpenSocketPeek(fd), block_limit);
  // Still null when no type test matched or the opener declined, as for a regular file where lseek
  // fails.
  if (source) return source;
  return OpenSingleByteSource(fd);
}

}  // namespace norvale
