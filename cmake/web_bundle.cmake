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

# _callforms_bundle_items(<out> GET|MEMBER <key>): the values or the member names under <key>.
function(_callforms_bundle_items out mode key)
  string(JSON count LENGTH "${_bundle}" ${key})
  math(EXPR last "${count} - 1")
  set(items)
  foreach(index RANGE ${last})
    string(JSON item ${mode} "${_bundle}" ${key} ${index})
    list(APPEND items ${item})
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

_callforms_bundle_items(CALLFORMS_WEB_BUNDLE_FILES GET files)
_callforms_bundle_items(CALLFORMS_WEB_ENGINES MEMBER engines)
foreach(_engine IN LISTS CALLFORMS_WEB_ENGINES)
  string(JSON CALLFORMS_WEB_PAGE_LIMIT_${_engine} GET "${_bundle}" engines ${_engine} maxGzippedBytes)
  set(CALLFORMS_WEB_PAGE_FILES_${_engine})
  foreach(_file IN LISTS CALLFORMS_WEB_BUNDLE_FILES)
    if(_file MATCHES "^callforms-([a-z]+)\\." AND NOT CMAKE_MATCH_1 STREQUAL _engine)
      continue()
    endif()
    list(APPEND CALLFORMS_WEB_PAGE_FILES_${_engine} ${_file})
  endforeach()
endforeach()
