# Debian i386 (i686-linux-gnu), with Debian's cross compiler.
# Runs directly where this machine's kernel starts 32-bit x86 programs, under
# qemu-i386 where it does not (a kernel built without IA32 emulation).
set(NORVALE_TRIPLET i686-linux-gnu)
set(NORVALE_PROCESSOR i686)
set(NORVALE_QEMU "qemu-i386")
set(NORVALE_QEMU_ONLY_IF_NEEDED ON)
set(NORVALE_DEBIAN_ARCHITECTURE i386)  # the package's, for cpack
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
