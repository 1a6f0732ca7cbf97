# A Debian cross toolchain (g++-TRIPLET) with the target's libraries from
# Debian's multiarch packages (libmpfr-dev:ARCH), which that compiler finds in
# /usr/include and /usr/lib/MULTIARCH by itself. Programs run under qemu-user,
# or directly where this machine starts them. The file of each architecture
# sets NORVALE_TRIPLET, NORVALE_PROCESSOR and NORVALE_QEMU, and
# NORVALE_QEMU_ONLY_IF_NEEDED where the program may start directly, and
# includes this one.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${NORVALE_PROCESSOR})
set(CMAKE_C_COMPILER ${NORVALE_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${NORVALE_TRIPLET}-g++)

# Whether a program of the target starts here is learnt by starting one: a
# kernel may lack the support even where the processor has it. The
# environment variable NORVALE_EMULATE=1 counts the try as failed, to test
# the emulated way on a machine that has both.
function(norvale_target_starts_here result)
  set(try_dir ${CMAKE_BINARY_DIR}/CMakeFiles/norvale_target_start)
  file(MAKE_DIRECTORY ${try_dir})
  file(WRITE ${try_dir}/main.c "int main(void) { return 0; }\n")
  execute_process(COMMAND ${CMAKE_C_COMPILER} ${try_dir}/main.c -o ${try_dir}/main
                  RESULT_VARIABLE built OUTPUT_QUIET ERROR_QUIET)
  set(started 1)
  set(why "")
  if(built EQUAL 0)
    execute_process(COMMAND ${try_dir}/main RESULT_VARIABLE started OUTPUT_QUIET ERROR_QUIET)
    if(NOT started EQUAL 0)
      set(why " (${started})")
    endif()
  else()
    set(why " (the try did not build)")
  endif()
  if(started EQUAL 0 AND "$ENV{NORVALE_EMULATE}" STREQUAL "1")
    set(started 1)
    set(why " (NORVALE_EMULATE=1)")
  endif()
  if(started EQUAL 0)
    set(${result} ON PARENT_SCOPE)
  else()
    set(${result} OFF PARENT_SCOPE)
  endif()
  set(${result}_WHY "${why}" PARENT_SCOPE)
endfunction()

# Decided once per build tree, not again in each test compile.
get_property(norvale_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NORVALE_QEMU AND NORVALE_QEMU_ONLY_IF_NEEDED AND NOT norvale_in_try_compile)
  if(NOT DEFINED CACHE{NORVALE_TARGET_STARTS_HERE})
    norvale_target_starts_here(starts)
    set(NORVALE_TARGET_STARTS_HERE ${starts} CACHE INTERNAL "Programs of the target start on this machine")
    if(starts)
      message(STATUS "norvale: ${NORVALE_PROCESSOR} programs start here: run directly")
    else()
      message(STATUS "norvale: ${NORVALE_PROCESSOR} programs do not start here${starts_WHY}: run under ${NORVALE_QEMU}")
    endif()
  endif()
  if(NORVALE_TARGET_STARTS_HERE)
    set(NORVALE_QEMU "")
  endif()
endif()

if(NORVALE_QEMU)
  # qemu-user finds a dynamic program's loader and libraries where the
  # multiarch packages put them, so it needs no -L.
  find_program(NORVALE_QEMU_PROGRAM ${NORVALE_QEMU} REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NORVALE_QEMU_PROGRAM})
endif()
