# The versions of GMP and MPFR the program is linked with, read from their
# headers, for the notices a package carries.
#
# Sets NORVALE_GMP_VERSION and NORVALE_MPFR_VERSION.
function(norvale_header_number header name out)
  file(STRINGS ${header} line REGEX "#define ${name} +[0-9]+")
  string(REGEX MATCH "[0-9]+$" number "${line}")
  set(${out} ${number} PARENT_SCOPE)
endfunction()
norvale_header_number(${MPFR_INCLUDE_DIR}/gmp.h __GNU_MP_VERSION gmp_major)
norvale_header_number(${MPFR_INCLUDE_DIR}/gmp.h __GNU_MP_VERSION_MINOR gmp_minor)
norvale_header_number(${MPFR_INCLUDE_DIR}/gmp.h __GNU_MP_VERSION_PATCHLEVEL gmp_patch)
set(NORVALE_GMP_VERSION ${gmp_major}.${gmp_minor}.${gmp_patch})
file(STRINGS ${MPFR_INCLUDE_DIR}/mpfr.h mpfr_line REGEX "#define MPFR_VERSION_STRING")
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" NORVALE_MPFR_VERSION "${mpfr_line}")
