# Debian arm64 (aarch64-linux-gnu), with Debian's cross compiler.
# Runs under qemu-aarch64.
set(NORVALE_TRIPLET aarch64-linux-gnu)
set(NORVALE_PROCESSOR aarch64)
set(NORVALE_QEMU "qemu-aarch64")
set(NORVALE_DEBIAN_ARCHITECTURE arm64)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
