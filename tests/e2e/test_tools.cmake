# The programs an end-to-end suite runs, looked up without failing the configure: `make
# run` and `make run-web` build trees whose suites' tools may not be installed. Each
# VAR:name is found as CALLFORMS_<VAR>; a name given as a full path is looked for there
# alone (Debian's /usr/bin/python3, whatever python3 comes first on PATH). What is missing
# is added to the list named by out.
function(callforms_find_test_tools out)
  set(missing ${${out}})
  foreach(tool IN LISTS ARGN)
    string(REPLACE ":" ";" tool ${tool})
    list(GET tool 0 var)
    list(GET tool 1 name)
    if(IS_ABSOLUTE ${name})
      get_filename_component(folder ${name} DIRECTORY)
      get_filename_component(file ${name} NAME)
      find_program(CALLFORMS_${var} ${file} PATHS ${folder} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    else()
      find_program(CALLFORMS_${var} ${name} NO_CMAKE_FIND_ROOT_PATH)
    endif()
    if(NOT CALLFORMS_${var})
      list(APPEND missing ${name})
    endif()
  endforeach()
  set(${out} ${missing} PARENT_SCOPE)
endfunction()

# The one case that stands for a suite whose tools are missing: it fails, naming them.
function(callforms_missing_tools_test name suite missing)
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo
           "${suite} needs what `make test` installs: missing ${missing}")
  set_tests_properties(${name} PROPERTIES WILL_FAIL ON)
endfunction()
