# The failure variants every end-to-end suite builds, listed once as data: how each is made
# and, for those that fail before any window shows, the text of their one box. Descriptions
# are made from the real one at configure time, so that they follow it. tests/CMakeLists.txt
# includes this once for every suite; for each variant <name> (id: its C identifier, e.g.
# unknown-handler -> unknown_handler) it sets
#   CALLFORMS_VARIANT_<id>_DESCRIPTION   its form description: a file, or NONE for the
#                                        program without one
#   CALLFORMS_VARIANT_<id>_SOURCES       extra sources (absolute), or empty
# and lists the names in CALLFORMS_VARIANTS, those that fail at the start in
# CALLFORMS_START_FAILURES. A suite builds each with its toolkit's program builder,
# giving it DESCRIPTION and SOURCES as they are, and runs it with the variant's name. Its
# driver links callforms_start_failures and includes "start_failures.h" for kStartFailures
# (the texts below, for each name); print_expected prints them as JSON for the checks that
# are not C++.
set(here ${CMAKE_CURRENT_LIST_DIR})
set(descriptions ${CMAKE_CURRENT_BINARY_DIR}/e2e/variants)
include(${here}/description_edits.cmake)

# callforms_variant(<name> [EDIT <from> <to> | CONTENT <text> | NO_DESCRIPTION]
#                   [SOURCES <file>...] [FAILS_WITH <text> | FAILS_STARTING <text>])
# EDIT replaces the first <from> in the real description; CONTENT is the whole text; with
# neither, the variant has the real description. With FAILS_WITH (the box's whole text) or
# FAILS_STARTING (how it starts) the variant fails before its window shows, and joins
# CALLFORMS_START_FAILURES, whose order also picks the way each box is dismissed.
# An argument given empty stays defined, as empty (CMake 3.31 warns of the older rule).
if(POLICY CMP0174)
  cmake_policy(SET CMP0174 NEW)
endif()
function(callforms_variant name)
  cmake_parse_arguments(PARSE_ARGV 1 V "NO_DESCRIPTION" "CONTENT;FAILS_WITH;FAILS_STARTING"
                        "EDIT;SOURCES")
  string(MAKE_C_IDENTIFIER ${name} id)
  if(NOT DEFINED V_FAILS_WITH AND "FAILS_WITH" IN_LIST ARGN)
    set(V_FAILS_WITH "")  # given empty: a box without text
  endif()
  set(description ${CALLFORMS_FORM_DESCRIPTION})
  if(V_NO_DESCRIPTION)
    set(description NONE)
  elseif(DEFINED V_EDIT OR DEFINED V_CONTENT)
    set(description ${descriptions}/${id}.form.json)
    if(DEFINED V_EDIT)
      list(GET V_EDIT 0 from)
      list(GET V_EDIT 1 to)
      callforms_replace_once_text("${CALLFORMS_FORM_TEXT}" "${from}" "${to}" V_CONTENT)
    endif()
    file(CONFIGURE OUTPUT ${description} CONTENT "${V_CONTENT}" @ONLY)
  endif()
  set(CALLFORMS_VARIANTS ${CALLFORMS_VARIANTS} ${name} PARENT_SCOPE)
  set(CALLFORMS_VARIANT_${id}_DESCRIPTION "${description}" PARENT_SCOPE)
  set(CALLFORMS_VARIANT_${id}_SOURCES "${V_SOURCES}" PARENT_SCOPE)
  if(DEFINED V_FAILS_WITH OR DEFINED V_FAILS_STARTING)
    set(CALLFORMS_START_FAILURES ${CALLFORMS_START_FAILURES} ${name} PARENT_SCOPE)
    if(DEFINED V_FAILS_WITH)
      set(CALLFORMS_VARIANT_${id}_TEXT "${V_FAILS_WITH}" PARENT_SCOPE)
      set(CALLFORMS_VARIANT_${id}_WHOLE_TEXT true PARENT_SCOPE)
    else()
      set(CALLFORMS_VARIANT_${id}_TEXT "${V_FAILS_STARTING}" PARENT_SCOPE)
      set(CALLFORMS_VARIANT_${id}_WHOLE_TEXT false PARENT_SCOPE)
    endif()
  endif()
endfunction()

# --- the list ---------------------------------------------------------------------
set(CALLFORMS_VARIANTS "")
set(CALLFORMS_START_FAILURES "")
string(ASCII 239 191 189 replacement_character)
string(ASCII 233 latin1_e_acute)

callforms_variant(no-form NO_DESCRIPTION FAILS_WITH "Resource TForm1 not found.")
# It throws an int: a box without text.
callforms_variant(init-hook-throws SOURCES ${here}/init_hook_throws.cpp
                  FAILS_WITH "")
callforms_variant(unknown-handler EDIT "\"Button2Click\"" "\"Button9Click\""
  FAILS_WITH "Error reading Form1.Button2.OnClick: method Button9Click not found in TForm1.")
# Cut off after its first member; the rest of the box is the JSON parser's wording.
string(FIND "${CALLFORMS_FORM_TEXT}" "," first_comma)
string(SUBSTRING "${CALLFORMS_FORM_TEXT}" 0 ${first_comma} head)
callforms_variant(truncated CONTENT "${head},\n"
                  FAILS_STARTING "Error reading TForm1: not a valid description")

# Hostile descriptions, each past one of the reader's bounds: refused with a short message
# before they strain anything. A closing parenthesis or quote comes before the full stop,
# so the report adds none.
string(REPEAT "[" 100000 open)
string(REPEAT "]" 100000 close)
callforms_variant(too-deep EDIT "\"Font.Style\": []" "\"Font.Style\": ${open}${close}"
                  FAILS_WITH "Error reading TForm1: nested too deeply (more than 8 levels)")
string(REPEAT "W" 100000 long)
callforms_variant(long-caption EDIT "\"Caption\": \"Form1\"" "\"Caption\": \"${long}\""
                  FAILS_WITH "Error reading Form1.Caption: longer than 1024 characters.")
callforms_variant(huge-font EDIT "\"Font.Height\": -13" "\"Font.Height\": -2147483648"
  FAILS_WITH "Error reading Form1.Font.Height: -2147483648 is out of range (-1024 to 1024)")
# A Latin-1 byte, which is no UTF-8: the parser stops at the quote after it, and the box
# shows the byte as U+FFFD. Where that stands follows the description.
set(latin1_caption "\"Caption\": \"caf${latin1_e_acute}\"")
callforms_edit_place("\"Caption\": \"Form1\"" "${latin1_caption}" 1 line column)
callforms_variant(latin1-caption EDIT "\"Caption\": \"Form1\"" "${latin1_caption}"
  FAILS_WITH "Error reading TForm1: not a valid description: parse error at line ${line}, column \
${column}: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: \
'\"caf${replacement_character}\"'")

# A control character, which the box names as the JSON library does (with the C library's
# formatter), and a number past a double's range (read by the C library, or by the page).
string(ASCII 1 control_character)
set(control_caption "\"Caption\": \"caf${control_character}\"")
callforms_edit_place("\"Caption\": \"Form1\"" "${control_caption}" 2 line column)
callforms_variant(control-caption EDIT "\"Caption\": \"Form1\"" "${control_caption}"
  FAILS_WITH "Error reading TForm1: not a valid description: parse error at line ${line}, column \
${column}: syntax error while parsing value - invalid string: control character U+0001 (SOH) must \
be escaped to \\u0001; last read: '\"caf<U+0001>'")
callforms_variant(overflowing-number EDIT "\"Left\": 192" "\"Left\": 1e400"
  FAILS_WITH "Error reading TForm1: not a valid description: number overflow parsing '1e400'")

# Read, but Button1 throws on a click.
callforms_variant(throwing-button EDIT "\"class\": \"TButton\"" "\"class\": \"TThrowingButton\""
                  SOURCES ${here}/throwing_button.cpp)
# Read, but the form's font, which its buttons take, is in the system colour
# COLOR_BTNTEXT (18), written as the reader takes any colour: 0x80000000 | 18 as an int.
callforms_variant(btntext-captions EDIT "\"Font.Color\": \"clWindowText\""
                  "\"Font.Color\": -2147483630")
# Read, but Button1's caption is far wider than the button.
string(REPEAT "W" 300 wide)
callforms_variant(long-button-caption EDIT "\"Bez szablonow\"" "\"${wide}\"")

# kStartFailures, generated once per build for every suite's driver.
set(rows "")
foreach(name IN LISTS CALLFORMS_START_FAILURES)
  string(MAKE_C_IDENTIFIER ${name} id)
  string(APPEND rows "    {\"${name}\", R\"text(${CALLFORMS_VARIANT_${id}_TEXT})text\", "
         "${CALLFORMS_VARIANT_${id}_WHOLE_TEXT}},\n")
endforeach()
list(LENGTH CALLFORMS_START_FAILURES count)
set(generated ${CMAKE_BINARY_DIR}/generated)
configure_file(${here}/start_failures.h.in ${generated}/start_failures.h @ONLY)
add_library(callforms_start_failures INTERFACE)
target_include_directories(callforms_start_failures INTERFACE ${generated})

# Only the variants' data stays behind for the suites.
foreach(scratch here descriptions generated rows count head first_comma open close long wide
                latin1_caption line column length replacement_character latin1_e_acute
                control_character control_caption)
  unset(${scratch})
endforeach()
