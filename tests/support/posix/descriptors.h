#pragma once

#include <sys/resource.h>

#include <array>
#include <cstddef>

// Descriptors the POSIX tests set up, by the calls this system has: the same
// kinds of stream wherever the tests build, so that a port is checked as
// strictly as Linux is.

namespace norvale::testing {

// An empty regular file without a name, open for reading and writing: a file
// in memory where the system makes one, otherwise a temporary file unlinked
// at once. -1 on failure.
int OpenAnonymousFile();

// A pipe, or a stream socket pair, whose ends a program started from the
// test does not inherit.
bool OpenPipe(std::array<int, 2>& ends);
bool OpenSocketPair(std::array<int, 2>& ends);

// Writes to a pipe until it takes no more, leaving its end non-blocking;
// returns how many bytes it took.
std::size_t FillPipe(int write_end);

// How many bytes a fresh pipe takes before a writer waits.
std::size_t PipeCapacity();

// While it lives, every write to a regular file fails with EFBIG: the size
// limit of this process's files is 0 and SIGXFSZ is ignored, so the write
// fails instead of ending the process. An output that is full on any
// system, where /dev/full is Linux's alone.
class FileSizeLimitOfZero {
 public:
  FileSizeLimitOfZero();
  FileSizeLimitOfZero(const FileSizeLimitOfZero&) = delete;
  FileSizeLimitOfZero& operator=(const FileSizeLimitOfZero&) = delete;
  ~FileSizeLimitOfZero();

  // The same for good, in a child about to start a program (the ignored
  // signal stays ignored across exec).
  static bool Set();

 private:
  rlimit saved_limit_{};
  void (*saved_handler_)(int);
};

}  // namespace norvale::testing
