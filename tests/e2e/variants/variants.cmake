# What the failure variants of both end-to-end suites share: the extra sources, and a
# description in which Button1 is a TThrowingButton, made from the real one so that it
# follows it.
set(CALLFORMS_VARIANTS ${CMAKE_CURRENT_LIST_DIR})

# callforms_throwing_button_description(<output file>)
function(callforms_throwing_button_description output)
  file(READ ${CALLFORMS_FORM_DESCRIPTION} form_text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CALLFORMS_FORM_DESCRIPTION})
  set(button_class "\"class\": \"TButton\"")
  string(FIND "${form_text}" "${button_class}" at)
  string(LENGTH "${button_class}" length)
  math(EXPR rest "${at} + ${length}")
  string(SUBSTRING "${form_text}" 0 ${at} head)
  string(SUBSTRING "${form_text}" ${rest} -1 tail)
  file(CONFIGURE OUTPUT ${output} CONTENT "${head}\"class\": \"TThrowingButton\"${tail}" @ONLY)
endfunction()
