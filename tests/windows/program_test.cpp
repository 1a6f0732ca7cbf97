// Whole runs of norvale.exe started as Windows starts a program: standard
// handles that are files, pipes, missing or broken, and the version resource
// that Explorer and PowerShell show.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/dialogue_texts.h"
#include "tests/support/windows/handles.h"

namespace {

using norvale::testing::Dialogue;
using norvale::testing::kCos60Lines;
using norvale::testing::kUnrecognisedLine;
using norvale::testing::PipeEnds;

std::wstring ProgramPath() { return norvale::testing::WindowsPath(NORVALE_BINARY); }

// Starts norvale.exe with these standard handles (nullptr for none), the
// only handles it inherits, and returns its exit code, or -1 when it could
// not be started. The output handle is closed here once the child has its
// copy; what comes from captured_from is read into captured meanwhile.
DWORD StartNorvale(HANDLE input, HANDLE output, std::string* captured = nullptr,
                   HANDLE captured_from = nullptr) {
  for (const HANDLE handle : {input, output}) {
    if (handle != nullptr) ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = output;
  startup.hStdError = nullptr;
  const std::wstring program = ProgramPath();
  std::wstring command_line = L"\"" + program + L"\" --ignored argument";
  PROCESS_INFORMATION process{};
  if (::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process) == FALSE) {
    return static_cast<DWORD>(-1);
  }
  ::CloseHandle(process.hThread);
  if (input != nullptr) ::SetHandleInformation(input, HANDLE_FLAG_INHERIT, 0);
  if (output != nullptr) ::CloseHandle(output);
  if (captured != nullptr) *captured = norvale::testing::ReadAll(captured_from);
  ::WaitForSingleObject(process.hProcess, 30000);
  auto code = static_cast<DWORD>(-1);
  ::GetExitCodeProcess(process.hProcess, &code);
  ::CloseHandle(process.hProcess);
  return code;
}

struct ProgramRun {
  std::string output;
  std::string unread;
  DWORD exit_code;
};

ProgramRun RunOn(HANDLE input) {
  const PipeEnds out = norvale::testing::AnonymousPipe();
  ProgramRun run{};
  run.exit_code = StartNorvale(input, out.write, &run.output, out.read);
  ::CloseHandle(out.read);
  run.unread = norvale::testing::ReadAll(input);
  ::CloseHandle(input);
  return run;
}

TEST(Program, AnswersFromAFileAndLeavesTheRestUnread) {
  const ProgramRun run = RunOn(norvale::testing::TemporaryFile("cos 60 tng 45\r\n"));
  EXPECT_EQ(run.output, Dialogue(kCos60Lines));
  EXPECT_EQ(run.unread, "tng 45\r\n");
  EXPECT_EQ(run.exit_code, 0u);
}

// A Windows pipe is looked at with PeekNamedPipe: large blocks, the rest kept.
TEST(Program, AnswersFromAPipeAndLeavesTheRestUnread) {
  const PipeEnds in = norvale::testing::AnonymousPipe();
  const std::string input = "cos" + std::string(100000, ' ') + "60 tng 45";
  std::thread writer([&] {
    norvale::testing::WriteAll(in.write, input);
    ::CloseHandle(in.write);
  });
  const ProgramRun run = RunOn(in.read);
  writer.join();
  EXPECT_EQ(run.output, Dialogue(kCos60Lines));
  EXPECT_EQ(run.unread, "tng 45");
  EXPECT_EQ(run.exit_code, 0u);
}

TEST(Program, TreatsAMissingStandardInputAsNoWord) {
  const PipeEnds out = norvale::testing::AnonymousPipe();
  std::string output;
  EXPECT_EQ(StartNorvale(nullptr, out.write, &output, out.read), 0u);
  ::CloseHandle(out.read);
  EXPECT_EQ(output, Dialogue(kUnrecognisedLine));
}

// Nothing can be printed, and the run still goes through and exits with 0:
// no crash, no dialog.
TEST(Program, ExitsWithZeroWhenStandardOutputFails) {
  const PipeEnds no_reader = norvale::testing::AnonymousPipe();
  ::CloseHandle(no_reader.read);
  const HANDLE input = norvale::testing::TemporaryFile("cos 60\n");
  EXPECT_EQ(StartNorvale(input, nullptr), 0u);
  EXPECT_EQ(norvale::testing::ReadAll(input), "");  // the run went on through the reading
  ::CloseHandle(input);
  const HANDLE question = norvale::testing::TemporaryFile("sin 30\n");
  EXPECT_EQ(StartNorvale(question, no_reader.write), 0u);
  ::CloseHandle(question);
  EXPECT_EQ(StartNorvale(nullptr, nullptr), 0u);
}

std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (::VerQueryValueW(info.data(), path.c_str(), &value, &length) == FALSE || length == 0) return L"";
  return {static_cast<const wchar_t*>(value), length - 1};
}

TEST(Program, CarriesItsNameVersionAndLicense) {
  const std::wstring program = ProgramPath();
  std::vector<char> info(::GetFileVersionInfoSizeW(program.c_str(), nullptr));
  ASSERT_FALSE(info.empty());
  ASSERT_TRUE(::GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(info.size()), info.data()));
  EXPECT_EQ(VersionString(info, L"ProductName"), L"Norvale");
  EXPECT_EQ(VersionString(info, L"ProductVersion"), L"" NORVALE_VERSION);
  EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"norvale.exe");
  EXPECT_NE(VersionString(info, L"LegalCopyright").find(L"MIT License"), std::wstring::npos);
}

}  // namespace
