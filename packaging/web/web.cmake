# The web page: the page of web/ with norvale.wasm in a folder that runs
# opened from disk or from any static server, web/norvale-<version>-web/,
# and its ZIP beside it, the same bytes from every build of one commit; with
# the tests, the page's check in Chromium.

# The license texts and the Python that renders the usage page come from the
# build machine's Debian packages.
set(NORVALE_COMMON_LICENSES /usr/share/common-licenses CACHE PATH "GPL, LGPL, Apache and CC0 texts")
set(NORVALE_FAST_FLOAT_COPYRIGHT /usr/share/doc/libfast-float-dev/copyright
    CACHE FILEPATH "Copyright and license file of fast_float")
set(NORVALE_DRAGONBOX_COPYRIGHT /usr/share/doc/libdragonbox-dev/copyright
    CACHE FILEPATH "Copyright and license file of Dragonbox")
set(NORVALE_WASI_LIBC_COPYRIGHT /usr/share/doc/wasi-libc/copyright
    CACHE FILEPATH "Copyright and license file of wasi-libc")
# One file for the three: Debian builds them from one source package.
set(NORVALE_LLVM_RUNTIMES_COPYRIGHT /usr/share/doc/libc++-16-dev-wasm32/copyright
    CACHE FILEPATH "Copyright and license file of libc++, libc++abi and compiler-rt for wasm32")
set(NORVALE_MARKDOWN_PYTHON /usr/bin/python3
    CACHE FILEPATH "Python 3 with Python-Markdown (Debian's python3-markdown), which renders the usage page")
execute_process(COMMAND ${NORVALE_MARKDOWN_PYTHON} -c "import markdown"
                RESULT_VARIABLE markdown_missing OUTPUT_QUIET ERROR_QUIET)
if(markdown_missing)
  message(FATAL_ERROR "norvale: ${NORVALE_MARKDOWN_PYTHON} cannot import markdown, which renders the page's "
                      "usage: install python3-markdown, or set NORVALE_MARKDOWN_PYTHON")
endif()

# The versions of what is linked in, from their headers and packages.
include(${PROJECT_SOURCE_DIR}/cmake/library_versions.cmake)
execute_process(COMMAND dpkg-query -W -f=\${Version} wasi-libc
                OUTPUT_VARIABLE NORVALE_WASI_LIBC_VERSION ERROR_QUIET)
configure_file(${CMAKE_CURRENT_LIST_DIR}/third-party-notices.txt.in web/THIRD-PARTY-NOTICES.txt @ONLY)

# The ZIP's one date: SOURCE_DATE_EPOCH where it is set, else the last
# commit's time, so that every build of one commit, a test build too, makes
# the same bytes; without git, 1980-01-01, the earliest a ZIP holds.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(zip_date $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE zip_date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT zip_date)
  set(zip_date 315532800)
endif()

set(NORVALE_WEB_FOLDER ${PROJECT_BINARY_DIR}/web/norvale-${PROJECT_VERSION}-web)
set(NORVALE_WEB_ZIP ${PROJECT_BINARY_DIR}/web/norvale-${PROJECT_VERSION}-web.zip)
file(GLOB page_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
set(license_texts
    GPL-3.0.txt=${NORVALE_COMMON_LICENSES}/GPL-3
    LGPL-3.0.txt=${NORVALE_COMMON_LICENSES}/LGPL-3
    Apache-2.0.txt=${NORVALE_COMMON_LICENSES}/Apache-2.0
    CC0-1.0.txt=${NORVALE_COMMON_LICENSES}/CC0-1.0
    fast_float.txt=${NORVALE_FAST_FLOAT_COPYRIGHT}
    dragonbox.txt=${NORVALE_DRAGONBOX_COPYRIGHT}
    wasi-libc.txt=${NORVALE_WASI_LIBC_COPYRIGHT}
    llvm.txt=${NORVALE_LLVM_RUNTIMES_COPYRIGHT})
set(license_arguments)
set(license_files)
foreach(text IN LISTS license_texts)
  list(APPEND license_arguments --license-text ${text})
  string(REGEX REPLACE "^[^=]*=" "" file ${text})
  list(APPEND license_files ${file})
endforeach()
# -B: no bytecode left beside the script in the source tree.
add_custom_command(
  OUTPUT ${NORVALE_WEB_ZIP} ${NORVALE_WEB_FOLDER}/index.html
  COMMAND ${NORVALE_MARKDOWN_PYTHON} -B ${CMAKE_CURRENT_LIST_DIR}/assemble_page.py
          --program $<TARGET_FILE:norvale> --sources ${PROJECT_SOURCE_DIR}/web
          --readme ${PROJECT_SOURCE_DIR}/README.md --license ${PROJECT_SOURCE_DIR}/LICENSE
          --notices ${PROJECT_BINARY_DIR}/web/THIRD-PARTY-NOTICES.txt ${license_arguments}
          --folder ${NORVALE_WEB_FOLDER} --zip ${NORVALE_WEB_ZIP} --date ${zip_date}
  DEPENDS norvale ${page_sources} ${CMAKE_CURRENT_LIST_DIR}/assemble_page.py ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/web/THIRD-PARTY-NOTICES.txt ${license_files}
  COMMENT "The web page, web/norvale-${PROJECT_VERSION}-web/, and its ZIP"
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${NORVALE_WEB_ZIP})

# The page in a real browser, against the x86-64 Linux build's program.
if(NORVALE_TESTS AND NORVALE_REFERENCE_BUILD)
  find_program(NORVALE_CHROMIUM NAMES chromium chromium-browser DOC "Chromium, for the web page's check")
  find_program(NORVALE_CHROMEDRIVER chromedriver DOC "ChromeDriver of that Chromium, for the web page's check")
  if(NORVALE_CHROMIUM AND NORVALE_CHROMEDRIVER)
    add_test(NAME web.page_in_chromium
             COMMAND python3 -B ${PROJECT_SOURCE_DIR}/tests/web/page_check.py
                     --folder ${NORVALE_WEB_FOLDER} --reference-build ${NORVALE_REFERENCE_BUILD}
                     --chromium ${NORVALE_CHROMIUM} --chromedriver ${NORVALE_CHROMEDRIVER})
    set_tests_properties(web.page_in_chromium PROPERTIES TIMEOUT 900)
  else()
    message(STATUS "norvale: no chromium or no chromedriver found: the web page is not checked in a browser")
  endif()
endif()
