# Cross-compiles for 64-bit Windows with Debian's mingw-w64:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake \
#     -DNORVALE_WINDOWS_DEPS="$(scripts/cross-deps mingw-w64-x86_64)" ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The posix-thread variant: its libstdc++ has std::thread and std::mutex, and
# it is the compiler scripts/cross-deps builds GMP and MPFR with.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(NORVALE_WINDOWS_DEPS "" CACHE PATH
    "Prefix with GMP and MPFR built for Windows (printed by scripts/cross-deps mingw-w64-x86_64)")
# try_compile projects read this file again but see no cache of ours.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NORVALE_WINDOWS_DEPS)

# Headers and libraries only from the mingw sysroot and that prefix, never
# the Linux ones in /usr; programs (wine, code generators) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(NORVALE_WINDOWS_DEPS)
  list(APPEND CMAKE_FIND_ROOT_PATH "${NORVALE_WINDOWS_DEPS}")
  list(APPEND CMAKE_PREFIX_PATH "${NORVALE_WINDOWS_DEPS}")
  list(REMOVE_DUPLICATES CMAKE_PREFIX_PATH)  # this file is read more than once
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# So that ctest and try_run can run the Windows programs here, under wine.
find_program(NORVALE_WINE wine)
if(NORVALE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wine-run")
endif()
