# Debian riscv64 (riscv64-linux-gnu), with Debian's cross compiler and cross
# C library; GMP and MPFR built from Debian's sources by scripts/cross-deps,
# linked in (-DNORVALE_CROSS_DEPS=). Runs under qemu-riscv64.
set(NORVALE_TRIPLET riscv64-linux-gnu)
set(NORVALE_PROCESSOR riscv64)
set(NORVALE_QEMU "qemu-riscv64")
set(NORVALE_DEBIAN_ARCHITECTURE riscv64)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
