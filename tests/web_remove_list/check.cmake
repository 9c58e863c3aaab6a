# cmake -DEMXX=<em++> -DLAUNCHER=<asyncify_link.cmake> -DSOURCE=<fixture.cpp> -DWORK=<dir>
#       -P check.cmake
# Links the fixture through the ASYNCIFY link's launcher with remove lists that do and do
# not match it: only a list every line of which names a function may link.
file(MAKE_DIRECTORY ${WORK})
# <name>|<lines, comma-separated>|<passes: 1, or the line the failure names>
set(cases
    "matching|Named*,main|1"
    "pattern-of-nothing|Named*,NoSuchFunction*|NoSuchFunction*"
    "name-of-nothing|Named*,no_such_function|no_such_function")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 lines)
  list(GET case 2 want)
  string(REPLACE "," "\n" lines "${lines}")
  file(WRITE ${WORK}/${name}.txt "${lines}\n")
  set(out ${WORK}/${name}.js)
  file(WRITE ${out} "")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -P ${LAUNCHER} -- ${EMXX} -O0 ${SOURCE} -o ${out} -sASYNCIFY
            "-sASYNCIFY_IMPORTS=['fixture_wait']" -sERROR_ON_UNDEFINED_SYMBOLS=0
            -sASYNCIFY_REMOVE=@${WORK}/${name}.txt
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(want STREQUAL "1")
    if(NOT status EQUAL 0 OR NOT EXISTS ${out})
      message(FATAL_ERROR "${name}: the link failed:\n${output}")
    endif()
  elseif(status EQUAL 0)
    message(FATAL_ERROR "${name}: the link passed with a line that names nothing")
  elseif(EXISTS ${out})
    message(FATAL_ERROR "${name}: the failed link left ${out} behind")
  else()
    string(FIND "${output}" "does not match the program" said)
    string(FIND "${output}" ": ${want} (" named)
    if(said EQUAL -1 OR named EQUAL -1)
      message(FATAL_ERROR "${name}: the failure does not name ${want}:\n${output}")
    endif()
  endif()
  message(STATUS "${name}: as expected")
endforeach()
