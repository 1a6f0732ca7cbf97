#include "tests/support/stdout_capture.h"

#include <windows.h>

namespace norvale::testing {
namespace {

HANDLE AsHandle(std::intptr_t value) { return reinterpret_cast<HANDLE>(value); }

}  // namespace

// Room for every line a test writes: nobody reads the pipe until Finish.
StdoutCapture::StdoutCapture()
    : saved_(reinterpret_cast<std::intptr_t>(::GetStdHandle(STD_OUTPUT_HANDLE))), read_end_(0) {
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (!::CreatePipe(&read_end, &write_end, nullptr, 1 << 20)) return;
  read_end_ = reinterpret_cast<std::intptr_t>(read_end);
  ::SetStdHandle(STD_OUTPUT_HANDLE, write_end);
}

std::string StdoutCapture::Finish() {
  ::CloseHandle(::GetStdHandle(STD_OUTPUT_HANDLE));
  ::SetStdHandle(STD_OUTPUT_HANDLE, AsHandle(saved_));
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (::ReadFile(AsHandle(read_end_), buffer, sizeof buffer, &got, nullptr) && got > 0)
    text.append(buffer, got);
  ::CloseHandle(AsHandle(read_end_));
  return text;
}

}  // namespace norvale::testing
