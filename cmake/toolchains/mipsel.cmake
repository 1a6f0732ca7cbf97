# Debian mipsel (mipsel-linux-gnu), with Debian's cross compiler.
# Little-endian 32-bit MIPS, with its own NaN encodings. Runs under qemu-mipsel.
set(NORVALE_TRIPLET mipsel-linux-gnu)
set(NORVALE_PROCESSOR mips)
set(NORVALE_QEMU "qemu-mipsel")
set(NORVALE_DEBIAN_ARCHITECTURE mipsel)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
