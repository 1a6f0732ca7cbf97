# What each platform gives the portable program: its standard streams (POSIX
# descriptors or Win32 handles) and how the program is finished (the link
# options, or Windows' version resource); and the package it ships in.
# Included once the targets norvale_core and norvale exist: the one place
# that picks a platform's files.
#
# Sets NORVALE_PACKAGING, the file that describes the platform's package
# (a .deb, the Windows ZIP, or for WASI the web page), and
# NORVALE_PROGRAM_STRIPPED: the program keeps no symbols; and
# NORVALE_DECLARATIONS: the definitions the program's sources see the
# system's headers with (POSIX's declarations alone, or nothing added), for
# the tests to be compiled alike.
set(NORVALE_DECLARATIONS "")
if(WIN32)
  target_sources(norvale_core PRIVATE
    console/streams/windows/console_source.cpp
    console/streams/windows/file_source.cpp
    console/streams/windows/handle_reads.cpp
    console/streams/windows/open_handle_source.cpp
    console/streams/windows/pipe_peek.cpp
    console/streams/windows/single_byte_source.cpp
    console/streams/windows/standard_streams.cpp
    console/streams/windows/write_whole.cpp
  )
  # Product name, version and license, as Explorer and Get-Item show them.
  enable_language(RC)
  configure_file(packaging/windows/version.rc.in version.rc @ONLY)
  target_sources(norvale PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
  target_link_options(norvale PRIVATE -s)
  set(NORVALE_PROGRAM_STRIPPED ON)
  set(NORVALE_PACKAGING packaging/windows/windows.cmake)
else()
  target_sources(norvale_core PRIVATE
    console/streams/posix/descriptor_reads.cpp
    console/streams/posix/file_source.cpp
    console/streams/posix/open_descriptor_source.cpp
    console/streams/posix/pipe_peek.cpp
    console/streams/posix/single_byte_source.cpp
    console/streams/posix/socket_peek.cpp
    console/streams/posix/standard_streams.cpp
    console/streams/posix/wait_to_retry.cpp
    console/streams/posix/write_whole.cpp
  )
  # tee(2) looks at a pipe without consuming it; it is Linux's, and without it
  # a pipe is read one byte at a time. Without Linux's calls the program is
  # built as for macOS and the BSDs: no check looks for them, and where the
  # standard library's headers do without the GNU declarations (libc++ does,
  # libstdc++ does not), the program's sources see POSIX's alone, so that a
  # call outside POSIX fails to compile.
  option(NORVALE_LINUX_CALLS "Use the calls only Linux has (tee, splice) where the system has them" ON)
  if(NORVALE_LINUX_CALLS)
    include(CheckSymbolExists)
    set(CMAKE_REQUIRED_DEFINITIONS -D_GNU_SOURCE)
    check_symbol_exists(tee fcntl.h NORVALE_HAVE_TEE)
    unset(CMAKE_REQUIRED_DEFINITIONS)
  else()
    set(NORVALE_HAVE_TEE OFF)  # hides a result cached while the option was on
    set(posix_declarations_only -U_GNU_SOURCE -D_POSIX_C_SOURCE=200809L)
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_DEFINITIONS ${posix_declarations_only})
    check_cxx_source_compiles([[
#include <unistd.h>
#include <atomic>
#include <csignal>
#include <memory>
#include <string>
int main() { return std::make_unique<std::atomic<int>>(0)->load() + static_cast<int>(std::string("a").size()); }
]] NORVALE_BUILDS_WITH_POSIX_DECLARATIONS_ONLY)
    unset(CMAKE_REQUIRED_DEFINITIONS)
    if(NORVALE_BUILDS_WITH_POSIX_DECLARATIONS_ONLY)
      set(NORVALE_DECLARATIONS ${posix_declarations_only})
      foreach(target norvale_core norvale)
        target_compile_options(${target} PRIVATE ${posix_declarations_only})
      endforeach()
    else()
      message(STATUS "norvale: this standard library needs the GNU declarations; only Linux's calls are left out")
    endif()
  endif()
  if(NORVALE_HAVE_TEE)
    target_compile_definitions(norvale_core PRIVATE NORVALE_HAVE_TEE)
  endif()
  # What not every POSIX-like system has: SIGPIPE, without which a write to a
  # reader that left simply fails, and a stream socket looked at with
  # MSG_PEEK, without which a socket is read one byte at a time. WASI has
  # neither. Tried with the declarations the program's sources see.
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_DEFINITIONS ${NORVALE_DECLARATIONS})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
#include <csignal>
int main() { return std::signal(SIGPIPE, SIG_IGN) == SIG_ERR; }
]] NORVALE_HAVE_SIGPIPE)
  check_cxx_source_compiles([[
#include <sys/socket.h>
int main() {
  char byte = 0;
  int value = 0;
  socklen_t size = sizeof value;
  return ::getsockopt(0, SOL_SOCKET, SO_TYPE, &value, &size) + ::getsockopt(0, SOL_SOCKET, SO_RCVLOWAT, &value, &size) +
         (value == SOCK_STREAM) + static_cast<int>(::recv(0, &byte, 1, MSG_PEEK));
}
]] NORVALE_HAVE_SOCKET_PEEK)
  unset(CMAKE_REQUIRED_DEFINITIONS)
  unset(CMAKE_REQUIRED_QUIET)
  if(NORVALE_HAVE_SIGPIPE)
    target_compile_definitions(norvale_core PRIVATE NORVALE_HAVE_SIGPIPE)
  else()
    message(STATUS "norvale: no SIGPIPE here to ignore")
  endif()
  if(NORVALE_HAVE_SOCKET_PEEK)
    target_compile_definitions(norvale_core PRIVATE NORVALE_HAVE_SOCKET_PEEK)
  else()
    message(STATUS "norvale: no socket to look at here: a socket is read one byte at a time")
  endif()
  target_link_options(norvale PRIVATE ${NORVALE_LINK_OPTIONS})
  if(WASI)
    # A module that a web page downloads: without the names of its
    # functions, which only a debugger reads.
    target_link_options(norvale PRIVATE -Wl,--strip-all)
    set(NORVALE_PROGRAM_STRIPPED ON)
    set(NORVALE_PACKAGING packaging/web/web.cmake)
  else()
    set(NORVALE_PROGRAM_STRIPPED OFF)
    set(NORVALE_PACKAGING packaging/debian/debian.cmake)
  endif()
endif()
