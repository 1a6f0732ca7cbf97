# Defence in depth, as distributions build: compiler protections, fortified
# calls, and for Linux a position-independent program that is read-only after
# relocation and bound at start-up; for Windows ASLR and DEP. Each is taken
# where the toolchain has it, never by the target's name. Directory-wide, so
# that every target created after the include carries it.
#
# Sets NORVALE_HARDENED, which decides the link mode (link_mode.cmake).
# The sanitizers bring their own checks and do not mix with fortified calls.
set(NORVALE_HARDENED OFF)
if(NORVALE_HARDEN AND NOT NORVALE_SANITIZE AND NOT NORVALE_FUZZ)
  set(NORVALE_HARDENED ON)
  include(CheckCXXCompilerFlag)
  set(protections -fstack-protector-strong -fcf-protection)
  # Windows programs probe every page of a large stack frame anyway
  # (___chkstk), and mingw-w64's GCC 12 fails inside its own stack clash code.
  if(NOT WIN32)
    list(APPEND protections -fstack-clash-protection)
  endif()
  foreach(flag ${protections})
    string(MAKE_C_IDENTIFIER "NORVALE_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
      add_compile_options(${flag})
    endif()
  endforeach()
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
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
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
endif()
