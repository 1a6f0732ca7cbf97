// Standard input and output as the Win32 standard handles. Bytes go out as
// they are, 0x0A alone, to a file, a pipe or a console alike.
#include "console/streams/standard_streams.h"

#include "console/streams/windows/handle_sources.h"
#include "console/streams/windows/write_whole.h"

namespace norvale {

HeapPtr<ByteSource> OpenStandardInput() { return OpenHandleSource(::GetStdHandle(STD_INPUT_HANDLE)); }

WriteResult WriteStandardOutput(std::string_view bytes) {
  return WriteWhole(::GetStdHandle(STD_OUTPUT_HANDLE), bytes);
}

}  // namespace norvale
