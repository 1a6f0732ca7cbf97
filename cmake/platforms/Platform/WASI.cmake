# WASI, which CMake 3.25 does not know: programs are WebAssembly modules,
# libraries static archives.
set(WASI 1)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set(CMAKE_STATIC_LIBRARY_PREFIX lib)
set(CMAKE_STATIC_LIBRARY_SUFFIX .a)
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
# Every root of the search is a prefix: ROOT/include, ROOT/lib.
set(CMAKE_SYSTEM_PREFIX_PATH /)
