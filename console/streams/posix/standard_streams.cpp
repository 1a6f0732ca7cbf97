// Standard input and output as POSIX descriptors 0 and 1.
#include "console/streams/standard_streams.h"

#include <unistd.h>

#include <csignal>

#include "console/streams/posix/descriptor_sources.h"
#include "console/streams/posix/write_whole.h"

namespace norvale {

std::unique_ptr<ByteSource> OpenStandardInput() { return OpenDescriptorSource(STDIN_FILENO); }

WriteResult WriteStandardOutput(std::string_view bytes) {
  // A reader that went away is an ordinary write error, not the end of the
  // run; SIGPIPE is ignored once, before the first write.
  [[maybe_unused]] static const bool sigpipe_ignored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
  return WriteWhole(STDOUT_FILENO, bytes);
}

}  // namespace norvale
