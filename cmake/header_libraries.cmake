# fast_float (the nearest double) and Dragonbox (the shortest digits) are
# header-only and the same for every target. Their headers are found on this
# machine, through the CMake packages they install (Debian's
# libfast-float-dev and libdragonbox-dev) or, without one, among its
# headers (NORVALE_FAST_FLOAT_DIR and NORVALE_DRAGONBOX_DIR name a folder by
# hand), and copied into the build tree, so that a cross compiler sees them
# and none of this machine's other headers.
#
# Defines the interface target norvale_header_libraries.

# Debian keeps Dragonbox's package beside the library it also ships, among
# the libraries of this machine's own architecture, where the search of a
# build for another target does not look.
if(CMAKE_CROSSCOMPILING)
  execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH OUTPUT_VARIABLE build_multiarch
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE dpkg_result)
  if(dpkg_result EQUAL 0)
    set(build_machine_packages /usr/lib/${build_multiarch}/cmake)
  endif()
endif()

# Sets variable to the folder that holds header, taken from the package's
# target where the package is installed. This machine's, whatever the
# target: a toolchain's root path holds the target's own libraries.
function(norvale_find_header_library variable header package target)
  find_package(${package} CONFIG QUIET NO_CMAKE_FIND_ROOT_PATH PATHS ${build_machine_packages})
  if(TARGET ${target})
    get_target_property(package_headers ${target} INTERFACE_INCLUDE_DIRECTORIES)
  endif()
  find_path(${variable} ${header} HINTS ${package_headers} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
endfunction()
norvale_find_header_library(NORVALE_FAST_FLOAT_DIR fast_float/fast_float.h FastFloat FastFloat::fast_float)
norvale_find_header_library(NORVALE_DRAGONBOX_DIR dragonbox/dragonbox.h dragonbox dragonbox::dragonbox)

set(header_libraries ${CMAKE_BINARY_DIR}/header_libraries)
file(COPY ${NORVALE_FAST_FLOAT_DIR}/fast_float ${NORVALE_DRAGONBOX_DIR}/dragonbox DESTINATION ${header_libraries})
add_library(norvale_header_libraries INTERFACE)
target_include_directories(norvale_header_libraries SYSTEM INTERFACE ${header_libraries})
