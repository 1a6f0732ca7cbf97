# The Debian package: the program, its man page, copyright and changelog.
include(GNUInstallDirs)
install(TARGETS norvale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Man pages and changelogs are installed compressed, as Debian's policy asks;
# -n keeps the time and the name out of the archive, for identical packages.
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in changelog @ONLY)
# The copyright file says how the program holds the libraries' code.
if(NORVALE_LINK_MODE STREQUAL "dynamic" AND NORVALE_LIBRARIES_LINKED_IN)
  set(NORVALE_COPYRIGHT_LINKING "The program /usr/bin/norvale loads the C library and the C++
 runtime from their Debian packages, and holds the code of GMP and MPFR,
 linked in from their static libraries, built from Debian's sources of the
 versions given here. Their terms are given here:")
elseif(NORVALE_LINK_MODE STREQUAL "dynamic")
  set(NORVALE_COPYRIGHT_LINKING "The program /usr/bin/norvale is linked dynamically here: it loads
 these libraries from their Debian packages. Where it is linked statically
 (amd64, arm64), it holds their code, so their terms are given here:")
else()
  set(NORVALE_COPYRIGHT_LINKING "The program /usr/bin/norvale is linked statically, for a faster
 start. Besides Norvale's own code (the Files paragraph below), it holds code
 of these libraries, taken from their Debian packages when it was built:")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in copyright @ONLY)
add_custom_command(
  OUTPUT norvale.1.gz
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/man/norvale.1 > norvale.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/man/norvale.1)
add_custom_command(
  OUTPUT changelog.gz
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/changelog > changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/changelog)
add_custom_target(compressed_docs ALL DEPENDS norvale.1.gz changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/norvale.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian says of a program that holds GMP, or is linked statically, and
# why that is meant.
set(overrides "")
if(NOT NORVALE_LINK_MODE STREQUAL "dynamic")
  file(READ ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides/static-program overrides)
endif()
if(NORVALE_LIBRARIES_LINKED_IN)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides/gmp-linked-in gmp_linked_in)
  string(APPEND overrides "${gmp_linked_in}")
endif()
if(overrides)
  file(WRITE ${PROJECT_BINARY_DIR}/lintian-overrides "${overrides}")
  install(FILES ${PROJECT_BINARY_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME norvale)
endif()

set(CPACK_PACKAGE_NAME norvale)
set(CPACK_PACKAGE_CONTACT "${NORVALE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact console calculator of cosine, sine, tangent and cotangent in degrees")
# The extended description, in lines of at most 79 characters for Debian.
set(CPACK_PACKAGE_DESCRIPTION
    "Norvale answers one question per run: it reads a function name (cos, sin,
tng or ctng) and an angle in degrees from standard input, then prints the
angle in degrees and in radians and the value of the function.
.
Every number is exact in both directions. Input text becomes the nearest
double whatever its length, each value is the correctly rounded cosine, sine
or tangent of the radian angle, and every number printed is the shortest text
that reads back to the same double.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
if(NORVALE_DEBIAN_ARCHITECTURE)
  # A cross build's, named by its toolchain file; cpack would name this machine's.
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${NORVALE_DEBIAN_ARCHITECTURE})
endif()
set(CPACK_STRIP_FILES ON)
# Depends comes from the libraries the binary loads (none when it is linked statically).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NORVALE_TARGET_ROOT)
  set(NORVALE_PROGRAM_FILE $<TARGET_FILE:norvale>)
  # The loader stands in lib64 on some 64-bit targets (mips64el), the rest in lib.
  set(NORVALE_TARGET_LIBRARY_OPTIONS "")
  foreach(folder lib lib64)
    if(IS_DIRECTORY ${NORVALE_TARGET_ROOT}/${folder})
      string(APPEND NORVALE_TARGET_LIBRARY_OPTIONS " -l${NORVALE_TARGET_ROOT}/${folder}")
    endif()
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/cross_root_depends.cmake.in cross_root_depends.cmake.in @ONLY)
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/cross_root_depends.cmake
       INPUT ${PROJECT_BINARY_DIR}/cross_root_depends.cmake.in)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cross_root_depends.cmake)
endif()
include(CPack)
