# How the program is linked, decided by what the toolchain can link, never by
# the name of the target: statically (as a static position-independent
# executable when hardened where the toolchain links those) where a test
# link of MPFR succeeds, otherwise dynamically (position-independent when
# hardened). A linker warning counts as a failed link, and so does an option
# the compiler driver says it ignored: an ignored option or text relocations
# are no success.
#
# Sets MPFR_LIBRARY and GMP_LIBRARY for every target, NORVALE_LINK_OPTIONS for
# the program, NORVALE_LINK_MODE (static-pie, static or dynamic), and
# NORVALE_LIBRARIES_LINKED_IN: whether the program holds GMP and MPFR, as a
# static program does, and a dynamic one where only their static archives
# are to be had (libraries built for a target with no archive here).
include(CheckCXXSourceCompiles)

function(norvale_check_mpfr_link result flags link_options libraries)
  set(CMAKE_REQUIRED_FLAGS ${flags})
  set(CMAKE_REQUIRED_INCLUDES ${MPFR_INCLUDE_DIR})
  set(CMAKE_REQUIRED_LINK_OPTIONS ${link_options} -Wl,--fatal-warnings)
  set(CMAKE_REQUIRED_LIBRARIES ${libraries})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
#include <mpfr.h>
int main() {
  mpfr_t x;
  mpfr_init2(x, 53);
  mpfr_set_d(x, 1.0, MPFR_RNDN);
  mpfr_cos(x, x, MPFR_RNDN);
  const int result = mpfr_get_d(x, MPFR_RNDN) > 0.5;
  mpfr_clear(x);
  return result;
}]] ${result} FAIL_REGEX "argument unused")
endfunction()

find_library(MPFR_STATIC_LIBRARY NAMES libmpfr.a)
find_library(GMP_STATIC_LIBRARY NAMES libgmp.a)
set(static_libraries ${MPFR_STATIC_LIBRARY} ${GMP_STATIC_LIBRARY})

set(NORVALE_LINK_MODE dynamic)
set(NORVALE_LINK_OPTIONS "")
if(WIN32)
  # Every Windows program here is linked statically (see above).
  if(NOT MPFR_STATIC_LIBRARY OR NOT GMP_STATIC_LIBRARY)
    message(FATAL_ERROR "No static GMP and MPFR for Windows: set NORVALE_WINDOWS_DEPS")
  endif()
  set(NORVALE_LINK_MODE static)
elseif(NORVALE_STATIC AND MPFR_STATIC_LIBRARY AND GMP_STATIC_LIBRARY)
  if(NORVALE_PIE)
    norvale_check_mpfr_link(NORVALE_LINKS_STATIC_PIE -fPIE -static-pie "${static_libraries}")
    if(NORVALE_LINKS_STATIC_PIE)
      set(NORVALE_LINK_MODE static-pie)
      set(NORVALE_LINK_OPTIONS -static-pie)
    endif()
  else()
    norvale_check_mpfr_link(NORVALE_LINKS_STATIC "" -static "${static_libraries}")
    if(NORVALE_LINKS_STATIC)
      set(NORVALE_LINK_MODE static)
      set(NORVALE_LINK_OPTIONS -static)
    endif()
  endif()
endif()

if(NORVALE_LINK_MODE STREQUAL "dynamic")
  find_library(MPFR_SHARED_LIBRARY NAMES mpfr REQUIRED)
  find_library(GMP_SHARED_LIBRARY NAMES gmp REQUIRED)
  set(MPFR_LIBRARY ${MPFR_SHARED_LIBRARY})
  set(GMP_LIBRARY ${GMP_SHARED_LIBRARY})
  if(NORVALE_PIE)
    set(NORVALE_LINK_OPTIONS -pie)
  endif()
else()
  set(MPFR_LIBRARY ${MPFR_STATIC_LIBRARY})
  set(GMP_LIBRARY ${GMP_STATIC_LIBRARY})
endif()
if(MPFR_LIBRARY MATCHES "\\.a$")
  set(NORVALE_LIBRARIES_LINKED_IN ON)
else()
  set(NORVALE_LIBRARIES_LINKED_IN OFF)
endif()
if(NORVALE_STATIC AND NORVALE_LINK_MODE STREQUAL "dynamic")
  message(STATUS "norvale: this toolchain cannot link MPFR statically")
endif()
set(how ${NORVALE_LINK_MODE})
if(NORVALE_LINK_MODE STREQUAL "dynamic" AND NORVALE_LIBRARIES_LINKED_IN)
  string(APPEND how " with GMP and MPFR linked in")
endif()
if(NORVALE_PROTECTIONS)
  string(APPEND how ", hardened")
elseif(NORVALE_HARDENED)
  string(APPEND how ", with none of the protections, which this toolchain does not take")
endif()
message(STATUS "norvale: the program is linked ${how}")
