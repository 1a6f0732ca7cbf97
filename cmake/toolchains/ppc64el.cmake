# Debian ppc64el (powerpc64le-linux-gnu), with Debian's cross compiler.
# Runs under qemu-ppc64le.
set(NORVALE_TRIPLET powerpc64le-linux-gnu)
set(NORVALE_PROCESSOR ppc64le)
set(NORVALE_QEMU "qemu-ppc64le")
set(NORVALE_DEBIAN_ARCHITECTURE ppc64el)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
