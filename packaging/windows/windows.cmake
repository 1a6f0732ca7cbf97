# The Windows release: norvale-<version>-windows-x86_64.zip with norvale.exe,
# its license, the notices and license texts of everything linked into it,
# and a short README. With SOURCE_DATE_EPOCH set, two builds give identical
# bytes.

# The license texts come from the build machine's Debian packages.
set(NORVALE_COMMON_LICENSES /usr/share/common-licenses CACHE PATH "GPL and LGPL texts")
set(NORVALE_GCC_RUNTIME_COPYRIGHT /usr/share/doc/gcc-mingw-w64-base/copyright
    CACHE FILEPATH "Copyright and license file of the GCC runtime for mingw-w64")
set(NORVALE_MINGW_RUNTIME_COPYRIGHT /usr/share/doc/mingw-w64-common/copyright
    CACHE FILEPATH "Copyright and license file of the mingw-w64 runtime")
set(NORVALE_FAST_FLOAT_COPYRIGHT /usr/share/doc/libfast-float-dev/copyright
    CACHE FILEPATH "Copyright and license file of fast_float")
set(NORVALE_DRAGONBOX_COPYRIGHT /usr/share/doc/libdragonbox-dev/copyright
    CACHE FILEPATH "Copyright and license file of Dragonbox")

# The versions of what is linked in, from their headers.
include(${PROJECT_SOURCE_DIR}/cmake/library_versions.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt zip/README.txt @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/third-party-notices.txt.in zip/THIRD-PARTY-NOTICES.txt @ONLY)

install(TARGETS norvale RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${PROJECT_BINARY_DIR}/zip/README.txt ${PROJECT_BINARY_DIR}/zip/THIRD-PARTY-NOTICES.txt DESTINATION .)
install(FILES ${NORVALE_COMMON_LICENSES}/GPL-3 DESTINATION licenses RENAME GPL-3.0.txt)
install(FILES ${NORVALE_COMMON_LICENSES}/LGPL-3 DESTINATION licenses RENAME LGPL-3.0.txt)
install(FILES ${NORVALE_GCC_RUNTIME_COPYRIGHT} DESTINATION licenses RENAME gcc-runtime.txt)
install(FILES ${NORVALE_MINGW_RUNTIME_COPYRIGHT} DESTINATION licenses RENAME mingw-w64.txt)
install(FILES ${NORVALE_FAST_FLOAT_COPYRIGHT} DESTINATION licenses RENAME fast_float.txt)
install(FILES ${NORVALE_DRAGONBOX_COPYRIGHT} DESTINATION licenses RENAME dragonbox.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME norvale)
set(CPACK_PACKAGE_FILE_NAME norvale-${PROJECT_VERSION}-windows-x86_64)
include(CPack)
