/*
 * Loops over WriteFile until every byte is taken or a call fails, reporting the count reached
 * either way.
 */
#include "console/streams/windows/write_whole.h"

#include <algorithm>

namespace norvale {

WriteResult WriteWhole(HANDLE handle, std::string_view bytes) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return {0, ERROR_INVALID_HANDLE};
  std::size_t written = 0;
  while (written < bytes.size()) {
    // WriteFile counts in a DWORD, so 5 GiB needs at least two calls: at most 4294967295 bytes,
    // then the remaining 1073741825.
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, MAXDWORD));
    DWORD took = 0;
    if (::WriteFile(handle, bytes.data() + written, wanted, &took, nullptr) == FALSE) {
      return {written, static_cast<int>(::GetLastError())};
    }
    // WriteFile taking nothing from a non-empty request is a failure too.
    if (took == 0) return {written, ERROR_WRITE_FAULT};
    written += took;
  }
  return {written, 0};
}

}  // namespace norvale
