#pragma once

#include <string_view>

#include "console/streams/standard_streams.h"

namespace norvale {

// Hands all of bytes to fd, continuing partial writes, retrying on EINTR and
// waiting while a non-blocking fd is full.
WriteResult WriteWhole(int fd, std::string_view bytes);

}  // namespace norvale
