# The page's bundle as web_bundle.json has it, for the build and the package checks: the
# files of the folder a visitor loads (CALLFORMS_WEB_BUNDLE_FILES) and the most they may
# add up to, each gzipped as a server sends it (CALLFORMS_WEB_BUNDLE_LIMIT, in bytes). The
# bench reads the same file, so both live there alone.
set(_bundle_json ${CMAKE_CURRENT_LIST_DIR}/web_bundle.json)
file(READ ${_bundle_json} _bundle)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_bundle_json})
string(JSON CALLFORMS_WEB_BUNDLE_LIMIT GET "${_bundle}" maxGzippedBytes)
string(JSON _count LENGTH "${_bundle}" files)
math(EXPR _last "${_count} - 1")
set(CALLFORMS_WEB_BUNDLE_FILES)
foreach(_index RANGE ${_last})
  string(JSON _file GET "${_bundle}" files ${_index})
  list(APPEND CALLFORMS_WEB_BUNDLE_FILES ${_file})
endforeach()
