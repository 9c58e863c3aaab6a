# The page's bundle as web_bundle.json has it, for the build and the package checks: the
# files of the folder (CALLFORMS_WEB_BUNDLE_FILES), the engines the loader chooses from
# (CALLFORMS_WEB_ENGINES), and for each engine the files a browser that runs it fetches
# (CALLFORMS_WEB_PAGE_FILES_<engine>: all but the other engines' callforms-<engine>.*) and
# the most they may add up to, each gzipped as a server sends it
# (CALLFORMS_WEB_PAGE_LIMIT_<engine>, in bytes). The bench reads the same file, so all of
# it lives there alone.
set(_bundle_json ${CMAKE_CURRENT_LIST_DIR}/web_bundle.json)
file(READ ${_bundle_json} _bundle)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_bundle_json})
string(JSON _count LENGTH "${_bundle}" files)
math(EXPR _last "${_count} - 1")
set(CALLFORMS_WEB_BUNDLE_FILES)
foreach(_index RANGE ${_last})
  string(JSON _file GET "${_bundle}" files ${_index})
  list(APPEND CALLFORMS_WEB_BUNDLE_FILES ${_file})
endforeach()
string(JSON _count LENGTH "${_bundle}" engines)
math(EXPR _last "${_count} - 1")
set(CALLFORMS_WEB_ENGINES)
foreach(_index RANGE ${_last})
  string(JSON _engine MEMBER "${_bundle}" engines ${_index})
  list(APPEND CALLFORMS_WEB_ENGINES ${_engine})
  string(JSON CALLFORMS_WEB_PAGE_LIMIT_${_engine} GET "${_bundle}" engines ${_engine} maxGzippedBytes)
endforeach()
foreach(_engine IN LISTS CALLFORMS_WEB_ENGINES)
  set(CALLFORMS_WEB_PAGE_FILES_${_engine})
  foreach(_file IN LISTS CALLFORMS_WEB_BUNDLE_FILES)
    if(_file MATCHES "^callforms-([a-z]+)\\." AND NOT CMAKE_MATCH_1 STREQUAL _engine)
      continue()
    endif()
    list(APPEND CALLFORMS_WEB_PAGE_FILES_${_engine} ${_file})
  endforeach()
endforeach()
