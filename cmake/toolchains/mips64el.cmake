# Debian mips64el (mips64el-linux-gnuabi64), with Debian's cross compiler.
# Little-endian 64-bit MIPS, with its own NaN encodings. Runs under qemu-mips64el.
set(NORVALE_TRIPLET mips64el-linux-gnuabi64)
set(NORVALE_PROCESSOR mips64)
set(NORVALE_QEMU "qemu-mips64el")
set(NORVALE_DEBIAN_ARCHITECTURE mips64el)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
