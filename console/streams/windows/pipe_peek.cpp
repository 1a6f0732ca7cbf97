// A pipe is looked at with PeekNamedPipe, which never waits: so a look first
// waits for one byte with a blocking ReadFile (the reader asks only when it
// needs a byte, so that one is used), then shows what else is waiting. Where
// PeekNamedPipe is refused (wine's view of a Linux pipe), the pipe is read one
// byte at a time.
#include <algorithm>

#include "console/streams/windows/handle_sources.h"

namespace norvale {
namespace {

class PipePeek final : public PeekStrategy {
 public:
  explicit PipePeek(HANDLE pipe) : pipe_(pipe) {}

  Peek Look(std::span<unsigned char> block) override {
    const BlockRead first = ReadOneByte(block);
    if (first.kind != BlockRead::Kind::bytes || block.size() == 1) return {first, first.count};
    const std::span<unsigned char> more = block.subspan(1);
    DWORD shown = 0;
    if (::PeekNamedPipe(pipe_, more.data(), static_cast<DWORD>(std::min<std::size_t>(more.size(), MAXDWORD)),
                        &shown, nullptr, nullptr) == FALSE) {
      return {first, 1, true};
    }
    return {{BlockRead::Kind::bytes, 1 + std::size_t{shown}}, 1};
  }

  void Take(std::size_t count, std::span<unsigned char> scratch) override { Discard(pipe_, count, scratch); }

  BlockRead ReadOneByte(std::span<unsigned char> block) override {
    return norvale::ReadOneByte(pipe_, block);
  }

 private:
  HANDLE pipe_;
};

}  // namespace

HeapPtr<PeekStrategy> OpenPipePeek(HANDLE pipe) { return NewOnHeap<PipePeek>(pipe); }

}  // namespace norvale
