# The page's bundle as forms/web_bundle.json has it, for the build and the package checks: the
# program's name, which its files take in place of @PROGRAM@ (CALLFORMS_WEB_PROGRAM), the
# files of the folder that a page may fetch as it loads (CALLFORMS_WEB_BUNDLE_FILES), those
# it fetches only when the visitor asks (CALLFORMS_WEB_ON_DEMAND_FILES: the legend's
# measuring script and its timing Worker of each exception model), the engines the loader
# chooses from
# (CALLFORMS_WEB_ENGINES), and for each engine the files a browser that runs it fetches
# (CALLFORMS_WEB_PAGE_FILES_<engine>: all but the other engines' <program>-<engine>.*) and
# the most they may add up to, each gzipped as a server sends it
# (CALLFORMS_WEB_PAGE_LIMIT_<engine>, in bytes). The scripts read the same file
# (tools/web_bundle.mjs), so all of it lives there alone.
set(_bundle_json ${PROJECT_SOURCE_DIR}/forms/web_bundle.json)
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

string(JSON CALLFORMS_WEB_PROGRAM GET "${_bundle}" program)
_callforms_bundle_items(_files GET files)
list(TRANSFORM _files REPLACE "@PROGRAM@" "${CALLFORMS_WEB_PROGRAM}" OUTPUT_VARIABLE CALLFORMS_WEB_BUNDLE_FILES)
_callforms_bundle_items(_files GET onDemand)
list(TRANSFORM _files REPLACE "@PROGRAM@" "${CALLFORMS_WEB_PROGRAM}" OUTPUT_VARIABLE CALLFORMS_WEB_ON_DEMAND_FILES)
_callforms_bundle_items(CALLFORMS_WEB_ENGINES MEMBER engines)
foreach(_engine IN LISTS CALLFORMS_WEB_ENGINES)
  string(JSON CALLFORMS_WEB_PAGE_LIMIT_${_engine} GET "${_bundle}" engines ${_engine} maxGzippedBytes)
  set(CALLFORMS_WEB_PAGE_FILES_${_engine})
  foreach(_file IN LISTS CALLFORMS_WEB_BUNDLE_FILES)
    if(_file MATCHES "^${CALLFORMS_WEB_PROGRAM}-([a-z]+)\\." AND NOT CMAKE_MATCH_1 STREQUAL _engine)
      continue()
    endif()
    list(APPEND CALLFORMS_WEB_PAGE_FILES_${_engine} ${_file})
  endforeach()
endforeach()
