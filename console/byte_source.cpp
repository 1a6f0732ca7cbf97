/*
 * Reads one byte of standard input per call, asking again when a signal interrupted the read
 * before any data came.
 */
#include "console/byte_source.h"

#include <unistd.h>
#include <cerrno>

namespace norvale {

ByteRead ReadStandardInputByte() {
  for (;;) {
    unsigned char byte;
    const ssize_t n = ::read(STDIN_FILENO, &byte, 1);
    if (n == 1) return {ByteRead::Kind::byte, byte};
    if (n == 0) return {ByteRead::Kind::end};
    if (errno != EINTR) return {ByteRead::Kind::error, 0, errno};
  }
}

}  // namespace norvale
