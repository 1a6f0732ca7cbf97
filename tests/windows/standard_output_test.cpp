// Standard output as the Win32 handle: each line one WriteFile, bytes as they
// are, failures reported and survived.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "console/print_line.h"
#include "console/streams/windows/write_whole.h"
#include "tests/support/windows/handles.h"

namespace norvale {
namespace {

// Runs PrintLine with the standard output handle replaced by handle.
WriteResult PrintLineTo(HANDLE handle, std::initializer_list<Operand> operands) {
  const HANDLE saved = ::GetStdHandle(STD_OUTPUT_HANDLE);
  ::SetStdHandle(STD_OUTPUT_HANDLE, handle);
  const WriteResult result = PrintLine(operands);
  ::SetStdHandle(STD_OUTPUT_HANDLE, saved);
  return result;
}

// A message-mode pipe keeps each WriteFile a message of its own, so reading
// one message shows what one request carried: the whole line, 0x0A alone.
TEST(PrintLine, HandsTheWholeLineOverInOneWriteWithoutACarriageReturn) {
  const testing::PipeEnds pipe = testing::MessagePipe();
  const WriteResult result =
      PrintLineTo(pipe.write, {"The angle degree to which you want to obtain sinus is:", 30.0});
  EXPECT_EQ(result.written, 58u);
  EXPECT_EQ(result.error, 0);
  std::array<char, 256> message{};
  DWORD got = 0;
  EXPECT_TRUE(::ReadFile(pipe.read, message.data(), message.size(), &got, nullptr));
  EXPECT_EQ(std::string(message.data(), got), "The angle degree to which you want to obtain sinus is: 30\n");
  ::CloseHandle(pipe.read);
  ::CloseHandle(pipe.write);
}

TEST(PrintLine, ReportsAnOutputThatCannotBeWritten) {
  const testing::PipeEnds no_reader = testing::AnonymousPipe();
  ::CloseHandle(no_reader.read);
  const HANDLE read_only = testing::TemporaryFile("", GENERIC_READ);
  struct Case {
    const char* what;
    HANDLE handle;
  };
  for (const Case& c :
       {Case{"no handle", nullptr}, Case{"invalid handle", INVALID_HANDLE_VALUE},
        Case{"a pipe whose reader left", no_reader.write}, Case{"a read-only file", read_only}}) {
    const WriteResult result = PrintLineTo(c.handle, {"The cos value is:"});
    EXPECT_EQ(result.written, 0u) << c.what;
    EXPECT_NE(result.error, 0) << c.what;
  }
  EXPECT_EQ(WriteWhole(no_reader.write, "x").error, ERROR_NO_DATA);
  ::CloseHandle(no_reader.write);
  ::CloseHandle(read_only);
}

}  // namespace
}  // namespace norvale
