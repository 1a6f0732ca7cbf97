# A Debian cross toolchain (g++-TRIPLET) with the target's libraries from
# Debian's multiarch packages (libmpfr-dev:ARCH), which that compiler finds in
# /usr/include and /usr/lib/MULTIARCH by itself. Programs run under qemu-user,
# or directly where this processor runs them. The file of each architecture
# sets NORVALE_TRIPLET, NORVALE_PROCESSOR and NORVALE_QEMU (empty for none)
# and includes this one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${NORVALE_PROCESSOR})
set(CMAKE_C_COMPILER ${NORVALE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${NORVALE_TRIPLET}-g++)

if(NORVALE_QEMU)
  # qemu-user finds a dynamic program's loader and libraries where the
  # multiarch packages put them, so it needs no -L.
  find_program(NORVALE_QEMU_PROGRAM ${NORVALE_QEMU} REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NORVALE_QEMU_PROGRAM})
endif()
