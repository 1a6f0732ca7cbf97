#pragma once

#include <windows.h>

#include <string_view>

#include "console/streams/standard_streams.h"

namespace norvale {

// Hands all of bytes to handle with WriteFile, continuing partial writes. A
// missing handle, a reader that left or a full disk ends it, reported.
WriteResult WriteWhole(HANDLE handle, std::string_view bytes);

}  // namespace norvale
