/*
 * Makes files and pipes that already hold, or can be given, a test's bytes, and moves whole
 * strings in and out of handles. TemporaryFile fills its file through WriteAll; the pipes come
 * back empty, for the caller to write. Callers close the handles they get, and a pipe's writing
 * end goes first, since ReadAll waits for more while it is open.
 */
#include "tests/support/windows/handles.h"

#include <array>
#include <atomic>

namespace norvale::testing {
HANDLE TemporaryFile(std::string_view bytes, DWORD access) {
  std::array<wchar_t, MAX_PATH> directory{};
  std::array<wchar_t, MAX_PATH> path{};
  ::GetTempPathW(MAX_PATH, directory.data());
  ::GetTempFileNameW(directory.data(), L"nrv", 0, path.data());
  const HANDLE writer =
      ::CreateFileW(path.data(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
  WriteAll(writer, bytes);
  ::CloseHandle(writer);
  // A second opening starts at byte 0 with just the access asked for, which the writer's handle
  // could not give.
  return ::CreateFileW(path.data(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

PipeEnds AnonymousPipe() {
  PipeEnds ends{nullptr, nullptr};
  ::CreatePipe(&ends.read, &ends.write, nullptr, 1 << 20);
  return ends;
}

PipeEnds MessagePipe() {
  static std::atomic<int> made = 0;
  const std::wstring name = L"\\\\.\\pipe\\norvale-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                            std::to_wstring(made++);
  PipeEnds ends{nullptr, nullptr};
  ends.read = ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND,
                                 PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 1 << 20, 1 << 20,
                                 0, nullptr);
  // The pipe must exist before this opening, which connects to its single instance without
  // ConnectNamedPipe.
  ends.write = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  return ends;
}

bool WriteAll(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD took = 0;
    if (::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &took, nullptr) == FALSE ||
        took == 0) {
      // Without the zero check, a write that succeeds but takes nothing would loop forever.
      return false;
    }
    bytes.remove_prefix(took);
  }
  return true;
}

std::string ReadAll(HANDLE handle) {
  std::string text;
  std::array<char, 4096> buffer{};
  DWORD got = 0;
  for (;;) {
    const bool read = ::ReadFile(handle, buffer.data(), buffer.size(), &got, nullptr) != FALSE;
    // A message longer than the buffer fails with ERROR_MORE_DATA yet fills it: 5000 bytes arrive
    // as 4096, then 904.
    if (!read && ::GetLastError() != ERROR_MORE_DATA) return text;
    if (got == 0) return text;
    text.append(buffer.data(), got);
  }
}

std::wstring WindowsPath(std::string_view path) {
  std::wstring windows = path.starts_with('/') ? L"Z:" : L"";
  for (const char c : path) windows += c == '/' ? L'\\' : static_cast<wchar_t>(c);
  return windows;
}

}  // namespace norvale::testing
