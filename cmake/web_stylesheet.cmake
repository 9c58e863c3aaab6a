# cmake "-DINPUTS=<window.css>;<page.css>" -DOUTPUT=<file> -P web_stylesheet.cmake
# The page's one stylesheet: the window's from the class library, then the program's page
# around it, so that the browser makes one request for both; without the comments, which
# are a quarter of its bytes.
set(text "")
foreach(input IN LISTS INPUTS)
  file(READ ${input} part)
  string(APPEND text "${part}")
endforeach()
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
string(REGEX REPLACE "\n[ \n]*\n" "\n" text "${text}")
file(WRITE ${OUTPUT}.new "${text}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
