#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "console/streams/peeking_source.h"

namespace norvale::testing {

// How a fake stream answers looks.
struct PeekBehaviour {
  bool takes_first_byte = false;        // a look consumes its first byte, as a Windows pipe's does
  std::size_t refuses_from = SIZE_MAX;  // the look, counted from 0, from which looking is refused
  std::size_t piece = SIZE_MAX;         // bytes waiting at a look at most, as a writer's pieces arrive
  std::optional<std::size_t> error_at;  // the stream fails when the byte at error_at is due
};

// The bytes behind a FakePeek, kept apart so that a test can inspect them
// after the source that owns the strategy is gone.
struct FakeStream {
  std::string bytes;
  std::size_t consumed = 0;
  std::size_t shown = 0;  // bytes shown by the last look and not consumed
  int looks = 0;
  bool stopped = false;  // an end or an error was reported
  bool asked_after_end_or_error = false;
  bool took_more_than_shown = false;

  [[nodiscard]] std::string Unread() const { return bytes.substr(consumed); }
};

// A stream in memory that a PeekingSource looks at: each look shows what is
// waiting without consuming it (or only its first byte), as tee(2), MSG_PEEK
// and PeekNamedPipe do, and every misuse is noted in the stream.
class FakePeek final : public PeekStrategy {
 public:
  FakePeek(FakeStream& stream, PeekBehaviour behaviour) : stream_(stream), behaviour_(behaviour) {}

  Peek Look(std::span<unsigned char> block) override {
    const bool refused = static_cast<std::size_t>(stream_.looks++) >= behaviour_.refuses_from;
    if (refused && !behaviour_.takes_first_byte) return {{BlockRead::Kind::error}, 0, true};
    std::size_t taken = 0;
    if (behaviour_.takes_first_byte) {
      const BlockRead first = ReadOneByte(block);
      if (first.kind != BlockRead::Kind::bytes) return {first};
      if (refused) return {first, 1, true};
      taken = 1;
      block = block.subspan(1);
    } else if (const std::optional<BlockRead> stop = Stop()) {
      return {*stop};
    }
    const std::size_t count = std::min({block.size(), behaviour_.piece - taken, Available()});
    std::copy_n(stream_.bytes.begin() + static_cast<std::ptrdiff_t>(stream_.consumed), count, block.begin());
    stream_.shown = count;
    return {{BlockRead::Kind::bytes, taken + count}, taken};
  }

  void Take(std::size_t count, std::span<unsigned char> /*scratch*/) override {
    if (count > stream_.shown) stream_.took_more_than_shown = true;
    stream_.consumed += std::min(count, stream_.shown);
    stream_.shown = 0;
  }

  BlockRead ReadOneByte(std::span<unsigned char> block) override {
    stream_.shown = 0;
    if (const std::optional<BlockRead> stop = Stop()) return *stop;
    block[0] = static_cast<unsigned char>(stream_.bytes[stream_.consumed++]);
    return {BlockRead::Kind::bytes, 1};
  }

 private:
  // The end or the error, when one is due.
  std::optional<BlockRead> Stop() {
    stream_.asked_after_end_or_error = stream_.asked_after_end_or_error || stream_.stopped;
    const bool error = behaviour_.error_at && stream_.consumed == *behaviour_.error_at;
    if (!error && stream_.consumed < stream_.bytes.size()) return std::nullopt;
    stream_.stopped = true;
    return BlockRead{error ? BlockRead::Kind::error : BlockRead::Kind::end};
  }

  // Bytes waiting ahead of the next one, up to the error.
  [[nodiscard]] std::size_t Available() const {
    const std::size_t last =
        behaviour_.error_at ? std::min(*behaviour_.error_at, stream_.bytes.size()) : stream_.bytes.size();
    return last > stream_.consumed ? last - stream_.consumed : 0;
  }

  FakeStream& stream_;
  PeekBehaviour behaviour_;
};

}  // namespace norvale::testing
