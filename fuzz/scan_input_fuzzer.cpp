// ScanInput over arbitrary bytes from a source the fuzzer picks: memory in
// blocks of a chosen size with a read error at a chosen byte; a regular
// file, a pipe or a socket holding the bytes; or the look-then-take machine
// over a fake stream whose looks arrive in pieces, may take their first byte
// or be refused, and may end in a read error. The first four bytes of the
// data choose; the rest is the stream. Whatever the bytes, the outcome must
// agree with what was stored, with what the source was asked for, and with
// the reading model, and the source must keep exactly the bytes the model
// does not take.
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/reading/read_operands.h"
#include "console/scan_input.h"
#include "console/streams/posix/descriptor_sources.h"
#include "tests/oracle/scan_model.h"
#include "tests/support/byte_feed.h"
#include "tests/support/fake_peek.h"
#include "tests/support/read_all.h"

namespace {

using norvale::ScanFailure;
using norvale::ScanOutcome;

void Require(bool condition) {
  if (!condition) std::abort();
}

// The bytes of the sequence a lead byte starts, 0 for a continuation byte.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 0;
}

// The code point of a sequence as long as its lead byte says, or -1 when a
// byte behind the lead is no continuation byte.
long CodePoint(std::string_view sequence) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  long code = sequence.size() == 1 ? byte(0) : byte(0) & (0x7F >> sequence.size());
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    if ((byte(i) & 0xC0) != 0x80) return -1;
    code = code << 6 | (byte(i) & 0x3F);
  }
  return code;
}

// Well-formed UTF-8 only: shortest forms, no surrogates, nothing above U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
  static constexpr auto kSmallest = std::to_array<long>({0, 0, 0x80, 0x800, 0x10000});
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || at + length > text.size()) return false;
    const long code = CodePoint(text.substr(at, length));
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += length;
  }
  return true;
}

enum class Kind { memory, file, pipe, socket, peeking };

// A descriptor of the kind holding the bytes, ended for the reader.
int Holding(Kind kind, std::string_view bytes) {
  std::array<int, 2> fds = {-1, -1};
  if (kind == Kind::file) {
    fds[0] = fds[1] = ::memfd_create("stream", 0);
  } else if ((kind == Kind::pipe ? ::pipe(fds.data()) : ::socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data())) !=
             0) {
    std::abort();
  }
  for (std::string_view rest = bytes; !rest.empty();) {
    const ssize_t n = ::write(fds[1], rest.data(), rest.size());
    Require(n > 0);
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  if (kind == Kind::file) {
    ::lseek(fds[0], 0, SEEK_SET);
  } else {
    ::close(fds[1]);
  }
  return fds[0];
}

// The fake stream's looks, from one byte: bit 0 takes the first byte, bits 1
// to 3 the look from which looking is refused (7: never), bits 4 to 6 the
// piece size 2^n (7: any), and bit 7 puts a read error at error_byte.
norvale::testing::PeekBehaviour BehaviourOf(std::uint8_t bits, std::uint8_t error_byte) {
  norvale::testing::PeekBehaviour behaviour;
  behaviour.takes_first_byte = (bits & 1) != 0;
  const unsigned refuses_from = (bits >> 1) & 7;
  behaviour.refuses_from = refuses_from == 7 ? SIZE_MAX : refuses_from;
  const unsigned piece = (bits >> 4) & 7;
  behaviour.piece = piece == 7 ? SIZE_MAX : std::size_t{1} << piece;
  if ((bits & 0x80) != 0) behaviour.error_at = error_byte;
  return behaviour;
}

// A word longer than the reader keeps is cut after whole characters.
bool KeptOf(std::string_view kept, std::string_view word) {
  if (word.size() <= norvale::kWordKept) return kept == word;
  return word.compare(0, kept.size(), kept) == 0 && kept.size() <= norvale::kWordKept &&
         kept.size() + 3 >= norvale::kWordKept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const auto kind = static_cast<Kind>(data[2] % 5);
  const std::size_t block_limit = data[3] == 0xFF ? norvale::kReadBlock : std::size_t{data[3]} + 1;
  const std::string_view stream(reinterpret_cast<const char*>(data + 4), size - 4);
  // Errors can be put only into memory and the fake stream; a pipe holds 64 KiB at most.
  const norvale::testing::PeekBehaviour behaviour = BehaviourOf(data[0], data[1]);
  std::optional<std::size_t> error_at;
  if (kind == Kind::memory && (data[0] != 0xFF || data[1] != 0xFF))
    error_at = data[0] | std::size_t{data[1]} << 8;
  if (kind == Kind::peeking) error_at = behaviour.error_at;
  if (kind != Kind::memory && kind != Kind::peeking && stream.size() > 60000) return 0;

  constexpr std::uint64_t kUntouched = 0x7FF8'0000'DEAD'BEEF;  // a NaN no conversion gives
  norvale::Word tfunction;
  auto x = std::bit_cast<double>(kUntouched);
  ScanOutcome outcome{};
  std::string rest;
  if (kind == Kind::memory) {
    norvale::testing::ByteFeed feed(std::string(stream), error_at, block_limit);
    outcome = norvale::ScanInput(tfunction, x, feed);
    Require(!feed.asked_after_end_or_error && !feed.asked_for_an_unused_block);
    Require(!feed.gave_back_more_than_delivered && feed.give_backs == 1);
    Require((outcome.failure == ScanFailure::read) == (feed.errors_reported > 0));
    Require(outcome.failure != ScanFailure::end_of_input || feed.ends_reported > 0);
    rest = feed.Unread();
  } else if (kind == Kind::peeking) {
    norvale::testing::FakeStream fake{std::string(stream)};
    {
      norvale::PeekingSource source(norvale::NewOnHeap<norvale::testing::FakePeek>(fake, behaviour),
                                    block_limit);
      outcome = norvale::ScanInput(tfunction, x, source);
    }
    Require(!fake.asked_after_end_or_error && !fake.took_more_than_shown);
    rest = fake.Unread();
  } else {
    const int fd = Holding(kind, stream);
    outcome = norvale::ScanInput(tfunction, x, *norvale::OpenDescriptorSource(fd, block_limit));
    rest = norvale::testing::ReadAll(fd);
    ::close(fd);
  }
  const bool x_untouched = std::bit_cast<std::uint64_t>(x) == kUntouched;

  Require(IsWellFormedUtf8(tfunction.View()));
  Require(outcome.count == 0 ? tfunction.View().empty() : !tfunction.View().empty());
  Require(outcome.count == 2 ? outcome.failure == ScanFailure::none && !x_untouched
                             : outcome.failure != ScanFailure::none && x_untouched);

  const norvale::oracle::ScanPrediction expected = norvale::oracle::PredictScan(stream, error_at);
  Require(outcome.count == expected.count && outcome.failure == expected.failure);
  Require(KeptOf(tfunction.View(), expected.tfunction));
  Require(rest == stream.substr(expected.taken));
  if (expected.x) {
    Require(std::isnan(*expected.x)
                ? std::isnan(x)
                : std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(*expected.x));
  }
  return 0;
}
