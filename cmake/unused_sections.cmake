# Code and data that no path of the program reaches are left out of it: each
# function and object gets a section of its own, and the program's link
# drops the sections nothing refers to. A question then touches fewer pages
# (docs/performance.md). Taken where the compiler and the linker have both,
# by trying them; directory-wide, so it comes before the first target.
#
# Sets NORVALE_DROP_UNUSED_SECTIONS_OPTION, for the links of the program and
# of the floors it is measured against.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_cxx_compiler_flag(-ffunction-sections NORVALE_HAS_ffunction_sections)
check_cxx_compiler_flag(-fdata-sections NORVALE_HAS_fdata_sections)
check_linker_flag(CXX -Wl,--fatal-warnings,--gc-sections NORVALE_LINKS_gc_sections)
set(NORVALE_DROP_UNUSED_SECTIONS_OPTION "")
if(NORVALE_HAS_ffunction_sections AND NORVALE_HAS_fdata_sections AND NORVALE_LINKS_gc_sections)
  set(NORVALE_DROP_UNUSED_SECTIONS_OPTION -Wl,--gc-sections)
  add_compile_options(-ffunction-sections -fdata-sections)
endif()
