/*
 * Picks how a descriptor is read by the kind of file fstat reports.
 */
#include <sys/stat.h>

#include "console/byte_source.h"
#include "console/descriptor_sources.h"

namespace norvale {

std::unique_ptr<ByteSource> OpenByteSource(int fd, std::size_t block_limit) {
  struct stat status {};
  std::unique_ptr<ByteSource> source;
  if (::fstat(fd, &status) == 0) {
    if (S_ISREG(status.st_mode)) source = OpenFileSource(fd, block_limit);
    if (S_ISFIFO(status.st_mode)) source = OpenPipeSource(fd, block_limit);
    if (S_ISSOCK(status.st_mode)) source = OpenSocketSource(fd, block_limit);
  }
  // Null here means that fstat failed, the kind is another, or the opener gave none, as
  // OpenPipeSource does without tee.
  return source ? std::move(source) : OpenSingleByteSource(fd);
}

}  // namespace norvale
