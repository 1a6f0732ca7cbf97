# WebAssembly for WASI (wasm32-wasi), with Debian's clang 16, its libc++ and
# libc++abi built for wasm32 and Debian's wasi-libc; GMP and MPFR built from
# Debian's sources by scripts/cross-deps wasm32-wasi (-DNORVALE_CROSS_DEPS=).
# Programs run under Node's WASI (scripts/wasi-run).
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
# What CMake knows of WASI: cmake/platforms/Platform/WASI.cmake.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../platforms)
list(REMOVE_DUPLICATES CMAKE_MODULE_PATH)

set(CMAKE_C_COMPILER clang-16)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_AR llvm-ar-16 CACHE FILEPATH "")
set(CMAKE_RANLIB llvm-ranlib-16 CACHE FILEPATH "")
set(CMAKE_NM llvm-nm-16 CACHE FILEPATH "")
# Debian's clang 16 does not look for the wasm32 libc++ headers by itself.
set(CMAKE_CXX_FLAGS_INIT "-isystem /usr/include/wasm32-wasi/c++/v1")
# GMP reports its own errors with raise(SIGFPE), which wasi-libc has only as
# an emulation in a library of its own (scripts/cross-deps builds GMP so).
set(CMAKE_C_STANDARD_LIBRARIES_INIT -lwasi-emulated-signal)
set(CMAKE_CXX_STANDARD_LIBRARIES_INIT -lwasi-emulated-signal)

set(NORVALE_CROSS_DEPS "" CACHE PATH "Prefix with GMP and MPFR built for WASI (scripts/cross-deps wasm32-wasi)")
# try_compile projects read this file again but see no cache of ours.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NORVALE_CROSS_DEPS)

# Headers and libraries found only in that prefix (the compiler knows where
# wasi-libc is), never this machine's; programs from the host.
set(CMAKE_FIND_ROOT_PATH "${NORVALE_CROSS_DEPS}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../../scripts/wasi-run")
