/*
 * Matches a handle's type to a kind of source, falling back to single-byte reads when that yields
 * none.
 */
#include "console/streams/no_input.h"
#include "console/streams/windows/handle_sources.h"

namespace norvale {

HeapPtr<ByteSource> OpenHandleSource(HANDLE handle, std::size_t block_limit) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return OpenNoInput();
  const DWORD type = ::GetFileType(handle);
  HeapPtr<ByteSource> source;
  if (type == FILE_TYPE_DISK) source = OpenFileSource(handle, block_limit);
  if (type == FILE_TYPE_PIPE) source = OpenPeekingSource(OpenPipePeek(handle), block_limit);
  if (type == FILE_TYPE_CHAR) source = OpenConsoleSource(handle);
  // Still null for a character device that is no console, such as NUL, where GetConsoleMode fails.
  if (source) return source;
  return OpenSingleByteSource(handle);
}

}  // namespace norvale
