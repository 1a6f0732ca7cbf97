# Compiles through ccache where it is installed, so that a source compiled
# with the same compiler and flags in another build folder is compiled once
# (the Windows release after the Windows tests, the preset posix after
# libcxx). Paths inside the source tree are hashed relative to it
# (CCACHE_BASEDIR), so that a copy of the tree in another directory hits as
# well. CCACHE_DISABLE=1 in the environment of a build compiles afresh, as a
# check that two builds give the same bytes must.
option(NORVALE_COMPILER_CACHE "Compile through ccache where it is installed" ON)
find_program(NORVALE_CCACHE ccache)
if(NORVALE_COMPILER_CACHE AND NORVALE_CCACHE)
  foreach(language C CXX)
    if(NOT CMAKE_${language}_COMPILER_LAUNCHER)
      set(CMAKE_${language}_COMPILER_LAUNCHER
          ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${NORVALE_CCACHE})
    endif()
  endforeach()
endif()
