# What the failure variants of both end-to-end suites share: the extra sources, and the
# damaged descriptions, each made from the real one so that it follows it. The texts
# their boxes must show are in tests/support/expected_program.h.
set(CALLFORMS_VARIANTS ${CMAKE_CURRENT_LIST_DIR})

# callforms_variant_descriptions(<folder>): writes into <folder>
#   throwing_button.form.json  Button1 of the class TThrowingButton (throwing_button.cpp)
#   unknown_handler.form.json  Button2's handler named Button9Click, which TForm1 lacks
#   truncated.form.json        the description cut off after its first member
# and the hostile ones, each past one of the reader's bounds:
#   too_deep.form.json         Font.Style nested 100 000 levels deep
#   long_caption.form.json     a caption of 100 000 characters
#   huge_font.form.json        Font.Height at the 32-bit minimum
#   latin1_caption.form.json   a caption with a Latin-1 byte, which is no UTF-8
# and one that is read, but whose Button1 caption is far wider than the button:
#   long_button_caption.form.json
function(callforms_variant_descriptions folder)
  file(READ ${CALLFORMS_FORM_DESCRIPTION} form_text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CALLFORMS_FORM_DESCRIPTION})
  callforms_replace_once("${form_text}" "\"class\": \"TButton\"" "\"class\": \"TThrowingButton\""
                         ${folder}/throwing_button.form.json)
  callforms_replace_once("${form_text}" "\"Button2Click\"" "\"Button9Click\""
                         ${folder}/unknown_handler.form.json)
  string(FIND "${form_text}" "," first_comma)
  string(SUBSTRING "${form_text}" 0 ${first_comma} head)
  file(CONFIGURE OUTPUT ${folder}/truncated.form.json CONTENT "${head},\n" @ONLY)

  string(REPEAT "[" 100000 open)
  string(REPEAT "]" 100000 close)
  callforms_replace_once("${form_text}" "\"Font.Style\": []" "\"Font.Style\": ${open}${close}"
                         ${folder}/too_deep.form.json)
  string(REPEAT "W" 100000 long)
  callforms_replace_once("${form_text}" "\"Caption\": \"Form1\"" "\"Caption\": \"${long}\""
                         ${folder}/long_caption.form.json)
  callforms_replace_once("${form_text}" "\"Font.Height\": -13" "\"Font.Height\": -2147483648"
                         ${folder}/huge_font.form.json)
  string(ASCII 233 e_acute)
  callforms_replace_once("${form_text}" "\"Caption\": \"Form1\"" "\"Caption\": \"caf${e_acute}\""
                         ${folder}/latin1_caption.form.json)
  string(REPEAT "W" 300 wide)
  callforms_replace_once("${form_text}" "\"Bez szablonow\"" "\"${wide}\""
                         ${folder}/long_button_caption.form.json)
endfunction()

function(callforms_replace_once text from to output)
  string(FIND "${text}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the form description lacks ${from}")
  endif()
  string(LENGTH "${from}" length)
  math(EXPR rest "${at} + ${length}")
  string(SUBSTRING "${text}" 0 ${at} head)
  string(SUBSTRING "${text}" ${rest} -1 tail)
  file(CONFIGURE OUTPUT ${output} CONTENT "${head}${to}${tail}" @ONLY)
endfunction()
