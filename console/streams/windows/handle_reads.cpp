// What the sources share: ReadFile with the end and a short message read
// told apart from errors, and taking bytes known to be waiting.
#include <algorithm>

#include "console/streams/windows/handle_sources.h"

namespace norvale {

BlockRead ReadHandle(HANDLE handle, std::span<unsigned char> into) {
  const auto wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), MAXDWORD));
  DWORD got = 0;
  const bool read = ::ReadFile(handle, into.data(), wanted, &got, nullptr) != FALSE;
  const DWORD error = read ? ERROR_SUCCESS : ::GetLastError();
  if ((read || error == ERROR_MORE_DATA) && got > 0) return {BlockRead::Kind::bytes, got};
  if (read || error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return {BlockRead::Kind::end};
  return {BlockRead::Kind::error};
}

BlockRead ReadOneByte(HANDLE handle, std::span<unsigned char> block) {
  return ReadHandle(handle, block.first(1));
}

void Discard(HANDLE handle, std::size_t count, std::span<unsigned char> scratch) {
  while (count > 0) {
    const BlockRead read = ReadHandle(handle, scratch.first(std::min(count, scratch.size())));
    if (read.kind != BlockRead::Kind::bytes) return;  // someone else took them
    count -= read.count;
  }
}

}  // namespace norvale
