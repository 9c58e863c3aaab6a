# cmake -DPOLICY=<web_policy.json> -DTEMPLATE=<README-web.txt.in> -DPROJECT_VERSION=<version>
#       -DOUTPUT=<file> -P web_zip_readme.cmake
# The web zip's README, quoting the headers of the page's policy from the one file that
# the local server sends them from.
file(READ ${POLICY} policy)
string(JSON count LENGTH "${policy}" headers)
math(EXPR last "${count} - 1")
# Appended as text: a CMake list would split the policy at its semicolons.
set(CALLFORMS_WEB_POLICY_LINES)
foreach(index RANGE ${last})
  string(JSON name MEMBER "${policy}" headers ${index})
  string(JSON value GET "${policy}" headers ${name})
  if(index GREATER 0)
    string(APPEND CALLFORMS_WEB_POLICY_LINES "\n")
  endif()
  string(APPEND CALLFORMS_WEB_POLICY_LINES "      ${name}: ${value}")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY NEWLINE_STYLE LF)
