// The Windows sources on real handles: whatever the kind and wherever the
// block boundaries fall, the reading gives what it gives one byte at a time,
// and the handle keeps exactly the bytes the reading did not use.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "console/scan_input.h"
#include "console/streams/windows/handle_sources.h"
#include "tests/support/replaced_heap.h"
#include "tests/support/source_checks.h"
#include "tests/support/windows/handles.h"

namespace norvale {
namespace {

using testing::PipeEnds;

enum class Kind { file, pipe, message_pipe };

std::string Name(Kind kind) {
  switch (kind) {
    case Kind::file:
      return "file";
    case Kind::pipe:
      return "pipe";
    case Kind::message_pipe:
      return "message_pipe";
  }
  return "";
}

// The writing end, or nullptr for a file.
PipeEnds Open(Kind kind) {
  if (kind == Kind::file) return {testing::TemporaryFile(""), nullptr};
  return kind == Kind::pipe ? testing::AnonymousPipe() : testing::MessagePipe();
}

// A handle of the kind holding bytes, at their start and at their end; a
// message pipe gets them in messages of three bytes.
HANDLE Holding(Kind kind, const std::string& bytes) {
  if (kind == Kind::file) return testing::TemporaryFile(bytes);
  const PipeEnds ends = Open(kind);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    EXPECT_TRUE(testing::WriteAll(ends.write, std::string_view(bytes).substr(at, 3)));
  }
  ::CloseHandle(ends.write);
  return ends.read;
}

class HandleSources : public ::testing::TestWithParam<Kind> {};

TEST_P(HandleSources, LeaveExactlyTheUnusedBytesWhereverTheBlocksEnd) {
  testing::ExpectOnlyTheUnusedBytesLeft(
      [](const std::string& input, std::size_t block_limit, Word& tfunction, double& x) {
        const HANDLE handle = Holding(GetParam(), input);
        const ScanOutcome outcome = ScanInput(tfunction, x, *OpenHandleSource(handle, block_limit));
        testing::ReadingAndRest reading{outcome, testing::ReadAll(handle)};
        ::CloseHandle(handle);
        return reading;
      });
}

// With the writer still there, the reading waits for the byte after the
// number and for nothing more.
class PipeHandles : public ::testing::TestWithParam<Kind> {};

TEST_P(PipeHandles, AnswerAsSoonAsTheNumberIsComplete) {
  const PipeEnds ends = Open(GetParam());
  ASSERT_TRUE(testing::WriteAll(ends.write, "cos 6"));
  Word tfunction;
  double x = 0;
  auto reading =
      std::async(std::launch::async, [&] { return ScanInput(tfunction, x, *OpenHandleSource(ends.read)); });
  EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  for (const char* piece : {"0", " tn", "g 45"}) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(testing::WriteAll(ends.write, piece));
  }
  const bool answered = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  ::CloseHandle(ends.write);  // lets a reading that waits too long finish
  EXPECT_TRUE(answered);
  EXPECT_EQ(reading.get().count, 2);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(testing::ReadAll(ends.read), "tng 45");
  ::CloseHandle(ends.read);
}

const auto kNamed = [](const auto& info) { return Name(info.param); };
INSTANTIATE_TEST_SUITE_P(Kinds, HandleSources, ::testing::Values(Kind::file, Kind::pipe, Kind::message_pipe),
                         kNamed);
INSTANTIATE_TEST_SUITE_P(Kinds, PipeHandles, ::testing::Values(Kind::pipe, Kind::message_pipe), kNamed);

// Where the heap has nothing to give, standard input of any kind gets no
// source: the reading fails at once and leaves every byte where it was.
TEST(StandardInput, ReadsAsFailedAndKeepsEveryByteWhenTheHeapRefuses) {
  const HANDLE saved = ::GetStdHandle(STD_INPUT_HANDLE);
  testing::ExpectEveryByteKeptWhenTheHeapRefuses({Kind::file, Kind::pipe, Kind::message_pipe}, Name,
                                                 [&](Kind kind, double& x) {
                                                   const HANDLE handle = Holding(kind, "cos 60");
                                                   ::SetStdHandle(STD_INPUT_HANDLE, handle);
                                                   Word tfunction;
                                                   const ScanOutcome outcome = ScanInput(tfunction, x);
                                                   ::SetStdHandle(STD_INPUT_HANDLE, saved);
                                                   const std::string rest = testing::ReadAll(handle);
                                                   ::CloseHandle(handle);
                                                   return testing::ReadingAndRest{outcome, rest};
                                                 });
  const testing::ReplacedHeap refusing(testing::RefuseEveryRequest);
  const HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  EXPECT_EQ(OpenHandleSource(nul), nullptr);  // one byte at a time
  EXPECT_EQ(OpenHandleSource(nullptr), nullptr);
  ::CloseHandle(nul);
}

// The file pointer is set back even when the file was not read from its start.
TEST(FileSource, GoesOnFromThePointerItFinds) {
  const HANDLE file = testing::TemporaryFile("skipped cos 60 rest");
  LARGE_INTEGER start;
  start.QuadPart = 8;
  ::SetFilePointerEx(file, start, nullptr, FILE_BEGIN);
  Word tfunction;
  double x = 0;
  ScanInput(tfunction, x, *OpenHandleSource(file));
  EXPECT_EQ(tfunction.View(), "cos");
  EXPECT_EQ(x, 60);
  EXPECT_EQ(testing::ReadAll(file), "rest");
  ::CloseHandle(file);
}

// No handle, as for a process started detached, and the NUL device read as
// an input that ends at once; a handle that cannot be read fails the reading.
TEST(HandleSource, TellsEndOfInputFromAReadError) {
  const HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
  const HANDLE write_only = testing::TemporaryFile("cos 60", GENERIC_WRITE);
  using Case = testing::NoOperandCase<HANDLE>;
  testing::ExpectNoOperand(
      {Case{"no handle", nullptr, ScanFailure::end_of_input},
       Case{"invalid handle", INVALID_HANDLE_VALUE, ScanFailure::end_of_input},
       Case{"NUL", nul, ScanFailure::end_of_input}, Case{"write-only file", write_only, ScanFailure::read}},
      [](HANDLE handle) { return OpenHandleSource(handle); });
  ::CloseHandle(nul);
  ::CloseHandle(write_only);
}

}  // namespace
}  // namespace norvale
