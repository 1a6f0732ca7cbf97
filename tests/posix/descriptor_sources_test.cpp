// The sources over real descriptors: whatever the kind and wherever the block
// boundaries fall, the reading gives what it gives one byte at a time, and
// the descriptor keeps exactly the bytes the reading did not use.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <future>
#include <string>

#include "console/scan_input.h"
#include "console/streams/posix/descriptor_sources.h"
#include "tests/support/posix/descriptors.h"
#include "tests/support/read_all.h"
#include "tests/support/replaced_heap.h"
#include "tests/support/source_checks.h"

namespace norvale {
namespace {

enum class Kind { file, pipe, socket };

std::string Name(Kind kind) {
  switch (kind) {
    case Kind::file:
      return "file";
    case Kind::pipe:
      return "pipe";
    case Kind::socket:
      return "socket";
  }
  return "";
}

struct Ends {
  int read;
  int write;
};

Ends Open(Kind kind) {
  std::array<int, 2> fds = {-1, -1};
  if (kind == Kind::pipe) {
    EXPECT_EQ(::pipe(fds.data()), 0);
  } else if (kind == Kind::socket) {
    EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data()), 0);
  } else {
    fds[0] = fds[1] = testing::OpenAnonymousFile();
  }
  return {fds[0], fds[1]};
}

// A descriptor of the kind holding bytes, at their start and at their end.
int Holding(Kind kind, const std::string& bytes) {
  const Ends ends = Open(kind);
  EXPECT_EQ(::write(ends.write, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  if (kind == Kind::file) ::lseek(ends.read, 0, SEEK_SET);
  if (kind != Kind::file) ::close(ends.write);
  return ends.read;
}

class ByteSources : public ::testing::TestWithParam<Kind> {};

TEST_P(ByteSources, LeaveExactlyTheUnusedBytesWhereverTheBlocksEnd) {
  testing::ExpectOnlyTheUnusedBytesLeft(
      [](const std::string& input, std::size_t block_limit, Word& tfunction, double& x) {
        const int fd = Holding(GetParam(), input);
        const ScanOutcome outcome = ScanInput(tfunction, x, *OpenDescriptorSource(fd, block_limit));
        testing::ReadingAndRest reading{outcome, testing::ReadAll(fd)};
        ::close(fd);
        return reading;
      });
}

// The file offset is set back even when the file was not read from its start.
TEST(FileSource, GoesOnFromTheOffsetItFinds) {
  const int fd = Holding(Kind::file, "skipped cos 60 rest");
  ::lseek(fd, 8, SEEK_SET);
  Word tfunction;
  double x = 0;
  ScanInput(tfunction, x, *OpenDescriptorSource(fd));
  EXPECT_EQ(tfunction.View(), "cos");
  EXPECT_EQ(x, 60);
  EXPECT_EQ(testing::ReadAll(fd), "rest");
  ::close(fd);
}

// Where the heap has nothing to give, standard input of any kind gets no
// source: the reading fails at once and leaves every byte where it was.
TEST(StandardInput, ReadsAsFailedAndKeepsEveryByteWhenTheHeapRefuses) {
  const int saved = ::dup(STDIN_FILENO);
  testing::ExpectEveryByteKeptWhenTheHeapRefuses({Kind::file, Kind::pipe, Kind::socket}, Name,
                                                 [&](Kind kind, double& x) {
                                                   const int fd = Holding(kind, "cos 60");
                                                   ::dup2(fd, STDIN_FILENO);
                                                   Word tfunction;
                                                   const ScanOutcome outcome = ScanInput(tfunction, x);
                                                   ::dup2(saved, STDIN_FILENO);
                                                   const std::string rest = testing::ReadAll(fd);
                                                   ::close(fd);
                                                   return testing::ReadingAndRest{outcome, rest};
                                                 });
  ::close(saved);
  const testing::ReplacedHeap refusing(testing::RefuseEveryRequest);
  const int device = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  EXPECT_EQ(OpenDescriptorSource(device), nullptr);  // one byte at a time, as a terminal
  ::close(device);
}

// A descriptor that is not open, as standard input closed by the shell, and
// /dev/null read as an input that ends at once; a descriptor that cannot be
// read fails the reading.
TEST(DescriptorSource, TellsEndOfInputFromAReadError) {
  const int device = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int write_only = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const int closed = ::dup(device);
  ::close(closed);
  using Case = testing::NoOperandCase<int>;
  testing::ExpectNoOperand({Case{"closed", closed, ScanFailure::end_of_input},
                            Case{"/dev/null", device, ScanFailure::end_of_input},
                            Case{"write-only", write_only, ScanFailure::read}},
                           [](int fd) { return OpenDescriptorSource(fd); });
  ::close(device);
  ::close(write_only);
}

// Past 2 GiB, where a 32-bit file offset ends, a file is still read in blocks
// and the bytes not used are still given back.
TEST(FileSource, ReadsInBlocksBeyondTwoGibibytes) {
  const int fd = testing::OpenAnonymousFile();
  const off_t start = off_t{9} << 28;  // 2.25 GiB, a hole before it
  const std::string bytes = "cos 60 rest";
  ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), start), static_cast<ssize_t>(bytes.size()));
  ASSERT_EQ(::lseek(fd, start, SEEK_SET), start);
  const HeapPtr<ByteSource> source = OpenDescriptorSource(fd);
  std::array<unsigned char, 64> block{};
  const BlockRead read = source->Read(block);
  EXPECT_EQ(read.count, bytes.size());
  source->GiveBack(read.count - 3);
  EXPECT_EQ(testing::ReadAll(fd), " 60 rest");
  ::close(fd);
}

// Where tee(2) looks at a pipe, a pipe is read in blocks, not a byte at a
// time, and the bytes not used stay in it.
TEST(PipeSource, ReadsInBlocksWhereTeeLooksAtThePipe) {
#ifndef NORVALE_HAVE_TEE
  GTEST_SKIP() << "no tee(2) here: a pipe is read one byte at a time";
#else
  const int fd = Holding(Kind::pipe, "cos 60 rest");
  const HeapPtr<ByteSource> source = OpenDescriptorSource(fd);
  std::array<unsigned char, 64> block{};
  const BlockRead read = source->Read(block);
  EXPECT_EQ(read.count, 11u);
  source->GiveBack(read.count - 6);
  EXPECT_EQ(testing::ReadAll(fd), " rest");
  ::close(fd);
#endif
}

// With the writer still there, the reading waits for the byte after the
// number and for nothing more, blocking or not.
class StreamSources : public ::testing::TestWithParam<Kind> {};

TEST_P(StreamSources, AnswerAsSoonAsTheNumberIsComplete) {
  for (const bool non_blocking : {false, true}) {
    SCOPED_TRACE(non_blocking ? "non-blocking" : "blocking");
    const Ends ends = Open(GetParam());
    if (non_blocking) ::fcntl(ends.read, F_SETFL, O_NONBLOCK);
    ASSERT_EQ(::write(ends.write, "cos 6", 5), 5);
    Word tfunction;
    double x = 0;
    auto reading = std::async(std::launch::async,
                              [&] { return ScanInput(tfunction, x, *OpenDescriptorSource(ends.read)); });
    EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    ASSERT_EQ(::write(ends.write, "0 tng 45", 8), 8);
    const bool answered = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    ::close(ends.write);  // lets a reading that waits too long finish
    EXPECT_TRUE(answered);
    EXPECT_EQ(reading.get().count, 2);
    EXPECT_EQ(x, 60);
    ::fcntl(ends.read, F_SETFL, 0);
    EXPECT_EQ(testing::ReadAll(ends.read), "tng 45");
    ::close(ends.read);
  }
}

const auto kNamed = [](const auto& info) { return Name(info.param); };
INSTANTIATE_TEST_SUITE_P(Kinds, ByteSources, ::testing::Values(Kind::file, Kind::pipe, Kind::socket), kNamed);
INSTANTIATE_TEST_SUITE_P(Kinds, StreamSources, ::testing::Values(Kind::pipe, Kind::socket), kNamed);

}  // namespace
}  // namespace norvale
