#include "tests/support/stdout_capture.h"

#include <windows.h>

#include <array>
#include <bit>

namespace norvale::testing {
namespace {

// The header keeps a handle's bits in an integer, as it keeps a descriptor.
HANDLE AsHandle(std::intptr_t value) { return std::bit_cast<HANDLE>(value); }
std::intptr_t AsInteger(HANDLE handle) { return std::bit_cast<std::intptr_t>(handle); }

}  // namespace

// Room for every line a test writes: nobody reads the pipe until Finish.
StdoutCapture::StdoutCapture() : saved_(AsInteger(::GetStdHandle(STD_OUTPUT_HANDLE))) {
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (::CreatePipe(&read_end, &write_end, nullptr, 1 << 20) == FALSE) return;
  read_end_ = AsInteger(read_end);
  ::SetStdHandle(STD_OUTPUT_HANDLE, write_end);
}

std::string StdoutCapture::Finish() const {
  ::CloseHandle(::GetStdHandle(STD_OUTPUT_HANDLE));
  ::SetStdHandle(STD_OUTPUT_HANDLE, AsHandle(saved_));
  std::string text;
  std::array<char, 4096> buffer{};
  DWORD got = 0;
  while (::ReadFile(AsHandle(read_end_), buffer.data(), buffer.size(), &got, nullptr) != FALSE && got > 0)
    text.append(buffer.data(), got);
  ::CloseHandle(AsHandle(read_end_));
  return text;
}

}  // namespace norvale::testing
