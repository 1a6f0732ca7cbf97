# Debian armhf (arm-linux-gnueabihf), with Debian's cross compiler.
# Runs under qemu-arm.
set(NORVALE_TRIPLET arm-linux-gnueabihf)
set(NORVALE_PROCESSOR armv7l)
set(NORVALE_QEMU "qemu-arm")
set(NORVALE_DEBIAN_ARCHITECTURE armhf)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
