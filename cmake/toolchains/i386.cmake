# Debian i386 (i686-linux-gnu), with Debian's cross compiler.
# Runs directly on an x86-64 Linux machine: no emulator.
set(NORVALE_TRIPLET i686-linux-gnu)
set(NORVALE_PROCESSOR i686)
set(NORVALE_QEMU "")
set(NORVALE_DEBIAN_ARCHITECTURE i386)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
