# libxlsxwriter, found by its header and library rather than its pkg-config file: where the distribution builds it
# over the system's minizip, that file asks for minizip's headers too, and minizip's zip.h then shadows libzip's.
# Linking the shared library needs neither.

if(NOT TARGET xlsxwriter::xlsxwriter)
  find_path(XLSXWRITER_INCLUDE_DIR xlsxwriter.h REQUIRED)
  find_library(XLSXWRITER_LIBRARY xlsxwriter REQUIRED)
  add_library(xlsxwriter::xlsxwriter UNKNOWN IMPORTED GLOBAL)
  set_target_properties(xlsxwriter::xlsxwriter PROPERTIES
    IMPORTED_LOCATION ${XLSXWRITER_LIBRARY} INTERFACE_INCLUDE_DIRECTORIES ${XLSXWRITER_INCLUDE_DIR})
endif()
