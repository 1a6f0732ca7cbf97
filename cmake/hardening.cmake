# Defence in depth, as distributions build: compiler protections, fortified
# calls, and for Linux a position-independent program that is read-only after
# relocation and bound at start-up; for Windows ASLR and DEP. Each is taken
# where the toolchain has it, never by the target's name. Directory-wide, so
# that every target created after the include carries it.
#
# Sets NORVALE_HARDENED and NORVALE_PIE (the program is position-independent),
# which decide the link mode (link_mode.cmake), and NORVALE_PROTECTIONS, the
# protections the toolchain took. The sanitizers bring their own checks and
# do not mix with fortified calls.
set(NORVALE_HARDENED OFF)
set(NORVALE_PIE OFF)
set(NORVALE_PROTECTIONS "")
if(NORVALE_HARDEN AND NOT NORVALE_SANITIZE AND NOT NORVALE_FUZZ)
  set(NORVALE_HARDENED ON)
  # An option is taken where the compiler neither refuses it nor says it
  # ignores it on this target, as clang does for WebAssembly ("argument
  # unused").
  include(CheckCXXSourceCompiles)
  include(CMakeCheckCompilerFlagCommonPatterns)
  check_compiler_flag_common_patterns(refusals)
  list(APPEND refusals FAIL_REGEX "argument unused")
  set(CMAKE_REQUIRED_QUIET ON)
  set(protections -fstack-protector-strong -fcf-protection)
  # Windows programs probe every page of a large stack frame anyway
  # (___chkstk), and mingw-w64's GCC 12 fails inside its own stack clash code.
  if(NOT WIN32)
    list(APPEND protections -fstack-clash-protection)
  endif()
  # A program with an array on its stack, so that a protection's runtime,
  # where it has one, must link (mingw-w64's libssp, which the driver adds
  # when it links with the option).
  set(protected_program [[
#include <cstring>
int main(int count, char** words) {
  char copy[64] = {};
  std::strncpy(copy, words[0], sizeof copy - 1);
  return copy[count % 2];
}]])
  foreach(flag ${protections})
    string(MAKE_C_IDENTIFIER "NORVALE_HAS${flag}" supported)
    set(CMAKE_REQUIRED_FLAGS ${flag})
    set(CMAKE_REQUIRED_LINK_OPTIONS ${flag})
    check_cxx_source_compiles("${protected_program}" ${supported} ${refusals})
    if(${supported})
      add_compile_options(${flag})
      list(APPEND NORVALE_PROTECTIONS ${flag})
    endif()
  endforeach()
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  # Fortified calls need the optimiser.
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  if(WIN32)
    # Address space layout randomisation with high entropy, and no execution
    # of data, as Windows expects of a program. mingw-w64 keeps the stack
    # protector's runtime in libssp, which the driver links when told so.
    add_link_options(-Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
    if(NORVALE_HAS_fstack_protector_strong)
      add_link_options(-fstack-protector-strong)
    endif()
  else()
    # Position-independent where the toolchain links such a program; where
    # the driver ignores -pie (WebAssembly, whose code is not in addressable
    # memory), an ordinary one.
    set(CMAKE_REQUIRED_FLAGS -fPIE)
    set(CMAKE_REQUIRED_LINK_OPTIONS -pie)
    check_cxx_source_compiles("int main() { return 0; }" NORVALE_LINKS_PIE ${refusals})
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(NORVALE_LINKS_PIE)
      set(NORVALE_PIE ON)
      set(CMAKE_POSITION_INDEPENDENT_CODE ON)
      list(APPEND NORVALE_PROTECTIONS -pie)
    endif()
    # Read-only after relocation, bound at start-up, and packed relative
    # relocations, which make the start-up relocation of a position-independent
    # program cheaper (binutils 2.38, glibc 2.36). Some linkers only warn
    # about an option they ignore: that counts as no.
    include(CheckLinkerFlag)
    foreach(option relro now pack-relative-relocs)
      string(MAKE_C_IDENTIFIER "NORVALE_LINKS_z_${option}" supported)
      check_linker_flag(CXX -Wl,--fatal-warnings,-z,${option} ${supported})
      if(${supported})
        add_link_options(-Wl,-z,${option})
      endif()
    endforeach()
  endif()
  unset(CMAKE_REQUIRED_QUIET)
endif()
