# Debian s390x (s390x-linux-gnu), with Debian's cross compiler.
# Runs under qemu-s390x.
set(NORVALE_TRIPLET s390x-linux-gnu)
set(NORVALE_PROCESSOR s390x)
set(NORVALE_QEMU "qemu-s390x")
set(NORVALE_DEBIAN_ARCHITECTURE s390x)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
