// Standard input and output as POSIX descriptors 0 and 1.
#include "console/streams/standard_streams.h"

#include <unistd.h>

#ifdef NORVALE_HAVE_SIGPIPE
#include <atomic>
#include <csignal>
#endif

#include "console/streams/posix/descriptor_sources.h"
#include "console/streams/posix/write_whole.h"

namespace norvale {

HeapPtr<ByteSource> OpenStandardInput() { return OpenDescriptorSource(STDIN_FILENO); }

WriteResult WriteStandardOutput(std::string_view bytes) {
#ifdef NORVALE_HAVE_SIGPIPE
  // A reader that went away is an ordinary write error, not the end of the
  // run; SIGPIPE is ignored before the first write. A plain flag, not a
  // guarded static: asking twice is harmless. Without signals (WASI) the
  // write fails so already.
  static std::atomic<bool> sigpipe_ignored{false};
  if (!sigpipe_ignored.load(std::memory_order_relaxed)) {
    sigpipe_ignored.store(std::signal(SIGPIPE, SIG_IGN) != SIG_ERR, std::memory_order_relaxed);
  }
#endif
  return WriteWhole(STDOUT_FILENO, bytes);
}

}  // namespace norvale
