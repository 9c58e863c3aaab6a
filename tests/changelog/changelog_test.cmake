# cmake -DSOURCE_DIR=<tree> -DOUT=<file> -DVERSION=<version> [-DREFUSAL=<text>]
#       -P changelog_test.cmake
# Makes the Debian changelog of two releases and compares it with the one expected. With
# REFUSAL, the making must fail instead, with an error that says <text>.
if(DEFINED REFUSAL)
  # CMake wraps an error's text at whitespace and where it wraps depends on the paths in
  # it, so the error is read in a child run with all whitespace folded to one space.
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DOUT=${OUT}
                          -DVERSION=${VERSION} -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
  string(REGEX REPLACE "[ \t\r\n]+" " " folded "${error}")
  string(FIND "${folded}" "${REFUSAL}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "expected a refusal saying '${REFUSAL}'; "
                        "the run ended with ${status} and said:\n${error}")
  endif()
  message(STATUS "refused as expected: ${REFUSAL}")
  return()
endif()

include(${SOURCE_DIR}/cmake/debian_changelog.cmake)
set(here ${CMAKE_CURRENT_LIST_DIR})
callforms_debian_changelog(${here}/two_releases.in ${OUT} ${VERSION}
                           "The Maintainer <m@example.org>" date)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${here}/two_releases.expected
                RESULT_VARIABLE differs)
if(differs)
  file(READ ${OUT} made)
  message(FATAL_ERROR "the changelog made differs from two_releases.expected:\n${made}")
endif()
if(NOT date STREQUAL "2027-01-05")
  message(FATAL_ERROR "the release date is \"${date}\", not the newest entry's 2027-01-05")
endif()
message(STATUS "changelog as expected, released 2027-01-05")
