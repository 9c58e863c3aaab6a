# cmake -DINPUT=<loader.js> -DOUTPUT=<program>.js -P web_loader.cmake
# The loader as the page fetches it: without its comments and indentation, which are
# half of its bytes. Only whole-line comments go, so a "//" within a line stays.
file(STRINGS ${INPUT} lines)
set(text "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(NOT line STREQUAL "" AND NOT line MATCHES "^//")
    string(APPEND text "${line}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${text}")
