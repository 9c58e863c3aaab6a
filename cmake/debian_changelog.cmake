# callforms_debian_changelog(<in> <out> <version> <maintainer> <date variable>)
# Writes the Debian changelog from <in>: one entry per release, newest first, each dated
# once, as YYYY-MM-DD at the end of its sign-off line (here made the RFC 2822 date that
# Debian wants). Lines starting with # are notes for whoever edits <in> and are dropped.
# The newest entry must be <version>'s, so that a new version cannot ship without its
# entry; its date is set in <date variable> for the other files that show the release.
function(callforms_debian_changelog in out version maintainer date_var)
  file(READ ${in} text)
  string(REGEX REPLACE "(^|\n)#[^\n]*" "" text "${text}")
  string(STRIP "${text}" text)
  string(APPEND text "\n")

  string(REGEX MATCH "^callforms \\(([^)]+)\\)" newest_entry "${text}")
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${in}: the newest entry is for \"${CMAKE_MATCH_1}\", not ${version}; "
                        "add one for ${version} on top")
  endif()

  string(REGEX MATCHALL "\ncallforms \\(" entries "\n${text}")
  set(iso "[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]")
  string(REGEX MATCHALL "\n -- [^\n]*  ${iso}\n" signoffs "${text}")
  list(LENGTH entries entry_count)
  list(LENGTH signoffs signoff_count)
  if(NOT entry_count EQUAL signoff_count)
    message(FATAL_ERROR "${in}: each entry ends with \" -- NAME <EMAIL>  YYYY-MM-DD\"")
  endif()

  set(newest_date "")
  foreach(signoff IN LISTS signoffs)
    string(REGEX MATCH "${iso}" day "${signoff}")
    if(newest_date STREQUAL "")
      set(newest_date ${day})
    endif()
    execute_process(COMMAND date -u -R -d ${day} OUTPUT_VARIABLE rfc2822
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "  ${day}\n" "  ${rfc2822}\n" dated "${signoff}")
    string(REPLACE "${signoff}" "${dated}" text "${text}")
  endforeach()

  set(CALLFORMS_MAINTAINER "${maintainer}")
  file(CONFIGURE OUTPUT ${out} CONTENT "${text}" @ONLY)
  set(${date_var} ${newest_date} PARENT_SCOPE)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${in})
  endif()
endfunction()
