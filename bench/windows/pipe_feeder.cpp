// Runs a program with a file fed to its standard input through a Windows
// pipe, as "type FILE | PROGRAM" does in cmd, its output thrown away; for
// timing the pipe source under wine, where a Linux pipe cannot be looked at.
// Usage: pipe_feeder PROGRAM FILE
#include <windows.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE pipe_read = nullptr;
  HANDLE pipe_write = nullptr;
  if (::CreatePipe(&pipe_read, &pipe_write, &inheritable, 1 << 16) == FALSE) return 3;
  ::SetHandleInformation(pipe_write, HANDLE_FLAG_INHERIT, 0);
  const HANDLE nul =
      ::CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
  const HANDLE file =
      ::CreateFileA(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 4;

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = pipe_read;
  startup.hStdOutput = nul;
  std::string command_line = std::string("\"") + argv[1] + "\"";
  PROCESS_INFORMATION process{};
  if (::CreateProcessA(argv[1], command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process) == FALSE) {
    return 5;
  }
  ::CloseHandle(pipe_read);

  std::vector<char> buffer(1 << 20);
  DWORD got = 0;
  while (::ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr) != FALSE &&
         got > 0) {
    DWORD written = 0;
    if (::WriteFile(pipe_write, buffer.data(), got, &written, nullptr) == FALSE) break;  // the reader left
  }
  ::CloseHandle(pipe_write);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  ::GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}
