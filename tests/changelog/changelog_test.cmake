# cmake -DSOURCE_DIR=<tree> -DOUT=<file> -DVERSION=<version> -P changelog_test.cmake
# Makes the Debian changelog of two releases and compares it with the one expected.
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
