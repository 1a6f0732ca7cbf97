#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace norvale::testing {

// A temporary disk file holding bytes, its pointer at the start; it goes
// when its handle is closed.
HANDLE TemporaryFile(std::string_view bytes, DWORD access = GENERIC_READ | GENERIC_WRITE);

struct PipeEnds {
  HANDLE read;
  HANDLE write;
};

// An anonymous pipe with room for a whole test input.
PipeEnds AnonymousPipe();

// A message-mode named pipe: each WriteFile on the writing end is a message,
// and the reading end reads in message mode.
PipeEnds MessagePipe();

// WriteFile until every byte is taken.
bool WriteAll(HANDLE handle, std::string_view bytes);

// Everything handle delivers up to its end or an error.
std::string ReadAll(HANDLE handle);

// A path of this machine's as Windows sees it: under wine, a Unix path lies
// on drive Z:.
std::wstring WindowsPath(std::string_view path);

}  // namespace norvale::testing
