# fast_float (the nearest double) and Dragonbox (the shortest digits) are
# header-only and the same for every target. Their headers are found among
# this machine's (Debian's libfast-float-dev and libdragonbox-dev, whose
# folder carries its version) and copied into the build tree, so that a
# cross compiler sees them and none of this machine's other headers.
#
# Defines the interface target norvale_header_libraries.
file(GLOB versioned_dragonbox /usr/include/dragonbox-*)
find_path(NORVALE_FAST_FLOAT_DIR fast_float/fast_float.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(NORVALE_DRAGONBOX_DIR dragonbox/dragonbox.h PATHS ${versioned_dragonbox} /usr/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(header_libraries ${CMAKE_BINARY_DIR}/header_libraries)
file(COPY ${NORVALE_FAST_FLOAT_DIR}/fast_float ${NORVALE_DRAGONBOX_DIR}/dragonbox DESTINATION ${header_libraries})
add_library(norvale_header_libraries INTERFACE)
target_include_directories(norvale_header_libraries SYSTEM INTERFACE ${header_libraries})
