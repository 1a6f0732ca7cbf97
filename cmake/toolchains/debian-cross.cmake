# A Debian cross toolchain (g++-TRIPLET) with the target's libraries from
# Debian's multiarch packages (libmpfr-dev:ARCH), which that compiler finds in
# /usr/include and /usr/lib/MULTIARCH by itself, or GMP and MPFR from
# NORVALE_CROSS_DEPS, the prefix scripts/cross-deps prints, and the rest from
# the cross C library in NORVALE_TARGET_ROOT (/usr/TRIPLET unless set).
# Programs run under qemu-user, or directly where this machine starts them.
# The file of each architecture sets NORVALE_TRIPLET, NORVALE_PROCESSOR and
# NORVALE_QEMU, and NORVALE_QEMU_ONLY_IF_NEEDED where the program may start
# directly, and includes this one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${NORVALE_PROCESSOR})
set(CMAKE_C_COMPILER ${NORVALE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${NORVALE_TRIPLET}-g++)

set(NORVALE_CROSS_DEPS "" CACHE PATH "Prefix with GMP and MPFR built for the target (scripts/cross-deps)")
# try_compile projects read this file again but see no cache of ours.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES NORVALE_CROSS_DEPS)
if(NORVALE_CROSS_DEPS)
  list(APPEND CMAKE_PREFIX_PATH "${NORVALE_CROSS_DEPS}")
  list(REMOVE_DUPLICATES CMAKE_PREFIX_PATH)  # this file is read more than once
  # No multiarch C library of the target stands in /: the programs load the
  # one the cross compiler links against.
  if(NOT NORVALE_TARGET_ROOT)
    set(NORVALE_TARGET_ROOT /usr/${NORVALE_TRIPLET})
  endif()
endif()

# Whether a program of the target starts here is learnt by starting one: a
# kernel may lack the support even where the processor has it. The
# environment variable NORVALE_EMULATE=1 counts the try as failed, to test
# the emulated way on a machine that has both. Sets why to the reason a
# program does not start, empty where it does.
function(norvale_why_target_does_not_start why)
  if("$ENV{NORVALE_EMULATE}" STREQUAL "1")
    set(${why} "NORVALE_EMULATE=1" PARENT_SCOPE)
    return()
  endif()
  set(try_dir ${CMAKE_BINARY_DIR}/CMakeFiles/norvale_target_start)
  file(WRITE ${try_dir}/main.c "int main(void) { return 0; }\n")
  execute_process(COMMAND ${CMAKE_C_COMPILER} ${try_dir}/main.c -o ${try_dir}/main
                  RESULT_VARIABLE built OUTPUT_QUIET ERROR_QUIET)
  if(NOT built EQUAL 0)
    set(${why} "the try did not build" PARENT_SCOPE)
    return()
  endif()
  execute_process(COMMAND ${try_dir}/main RESULT_VARIABLE started OUTPUT_QUIET ERROR_QUIET)
  if(started EQUAL 0)
    set(${why} "" PARENT_SCOPE)
  else()
    set(${why} "${started}" PARENT_SCOPE)
  endif()
endfunction()

# Decided once per build tree, not again in each test compile.
get_property(norvale_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NORVALE_QEMU AND NORVALE_QEMU_ONLY_IF_NEEDED AND NOT norvale_in_try_compile)
  if(NOT DEFINED CACHE{NORVALE_TARGET_STARTS_HERE})
    norvale_why_target_does_not_start(why)
    if(why)
      set(NORVALE_TARGET_STARTS_HERE OFF CACHE INTERNAL "Programs of the target start on this machine")
      message(STATUS "norvale: ${NORVALE_PROCESSOR} programs do not start here (${why}): run under ${NORVALE_QEMU}")
    else()
      set(NORVALE_TARGET_STARTS_HERE ON CACHE INTERNAL "Programs of the target start on this machine")
      message(STATUS "norvale: ${NORVALE_PROCESSOR} programs start here: run directly")
    endif()
  endif()
  if(NORVALE_TARGET_STARTS_HERE)
    set(NORVALE_QEMU "")
  endif()
endif()

if(NORVALE_QEMU AND NORVALE_TARGET_ROOT)
  # The loader and libraries stand under the cross C library's root: a
  # script runs qemu-user with -L there, so that the emulator stays one
  # program for ctest, the tests that start the program and the scripts.
  find_program(NORVALE_QEMU_BINARY ${NORVALE_QEMU} REQUIRED)
  if(NOT norvale_in_try_compile)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/run-under-qemu
         CONTENT "#!/bin/sh\nexec ${NORVALE_QEMU_BINARY} -L ${NORVALE_TARGET_ROOT} \"$@\"\n")
    file(CHMOD ${CMAKE_BINARY_DIR}/run-under-qemu PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
  set(NORVALE_QEMU_PROGRAM ${CMAKE_BINARY_DIR}/run-under-qemu CACHE FILEPATH "Runs a program of the target")
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NORVALE_QEMU_PROGRAM})
elseif(NORVALE_QEMU)
  # qemu-user finds a dynamic program's loader and libraries where the
  # multiarch packages put them, so it needs no -L.
  find_program(NORVALE_QEMU_PROGRAM ${NORVALE_QEMU} REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NORVALE_QEMU_PROGRAM})
endif()
