# Edits of the real form description, for the suites' variants and the fuzzer's seeds:
# each made from the description at configure time, so that it follows it. Including this
# reads the description into CALLFORMS_FORM_TEXT.
file(READ ${CALLFORMS_FORM_DESCRIPTION} CALLFORMS_FORM_TEXT)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CALLFORMS_FORM_DESCRIPTION})

# The line and column (both from 1) at which <what> first stands in the real description.
function(callforms_description_place what line_var column_var)
  string(FIND "${CALLFORMS_FORM_TEXT}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the form description lacks ${what}")
  endif()
  string(SUBSTRING "${CALLFORMS_FORM_TEXT}" 0 ${at} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks line)
  string(FIND "${before}" "\n" last_break REVERSE)
  math(EXPR line "${line} + 1")
  math(EXPR column "${at} - ${last_break}")
  set(${line_var} ${line} PARENT_SCOPE)
  set(${column_var} ${column} PARENT_SCOPE)
endfunction()

# The line and column of <replacement>'s character <back> places from its end (1: its
# last), once it stands where <what> first stands in the real description: where a parse
# error in the replacement is reported.
function(callforms_edit_place what replacement back line_var column_var)
  callforms_description_place("${what}" line column)
  string(LENGTH "${replacement}" length)
  math(EXPR column "${column} + ${length} - ${back}")
  set(${line_var} ${line} PARENT_SCOPE)
  set(${column_var} ${column} PARENT_SCOPE)
endfunction()

function(callforms_replace_once_text text from to output_var)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the form description lacks ${from}")
  endif()
  string(LENGTH "${from}" length)
  math(EXPR rest "${at} + ${length}")
  string(SUBSTRING "${text}" 0 ${at} head)
  string(SUBSTRING "${text}" ${rest} -1 tail)
  set(${output_var} "${head}${to}${tail}" PARENT_SCOPE)
endfunction()

function(callforms_replace_once text from to output)
  callforms_replace_once_text("${text}" "${from}" "${to}" replaced)
  file(CONFIGURE OUTPUT ${output} CONTENT "${replaced}" @ONLY)
endfunction()
