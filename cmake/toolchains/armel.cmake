# Debian armel (arm-linux-gnueabi), with Debian's cross compiler.
# Soft-float: every double operation is a library call. Runs under qemu-arm.
set(NORVALE_TRIPLET arm-linux-gnueabi)
set(NORVALE_PROCESSOR armv5tel)
set(NORVALE_QEMU "qemu-arm")
set(NORVALE_DEBIAN_ARCHITECTURE armel)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
