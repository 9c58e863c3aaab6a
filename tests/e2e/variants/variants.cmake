# The failure variants every end-to-end suite builds, listed once: how each is made and,
# for those that fail before any window shows, the text of their one box. Descriptions are
# made from the real one at configure time, so that they follow it.
#
# How a suite uses it, after include()-ing this file:
#   callforms_variant_descriptions(<folder>)   writes <id>.form.json into <folder> for every
#                                             variant made by a description edit
#   foreach(name IN LISTS CALLFORMS_START_FAILURES)  the variants that fail at the start
#     string(MAKE_C_IDENTIFIER ${name} id)    e.g. unknown-handler -> unknown_handler
#     CALLFORMS_VARIANT_${id}_DESCRIPTION     "<id>.form.json"; empty: the program's own;
#                                             NONE: the program without a description
#     CALLFORMS_VARIANT_${id}_SOURCES         extra sources (absolute), or empty
#   and builds the program that way, running it with the variant's name. Its driver links
#   callforms_start_failures and includes "start_failures.h" for kStartFailures (the texts
#   below, for each name); print_expected prints them as JSON for the checks that are not
#   C++. The other variants (throwing-button, long-button-caption) are used by name.
set(CALLFORMS_VARIANTS ${CMAKE_CURRENT_LIST_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/description_edits.cmake)

# callforms_variant(<name> [EDIT <from> <to> | CONTENT <text> | NO_DESCRIPTION]
#                   [SOURCES <file>...] [FAILS_WITH <text> | FAILS_STARTING <text>])
# EDIT replaces the first <from> in the real description; CONTENT is the whole text. With
# FAILS_WITH (the box's whole text) or FAILS_STARTING (how it starts) the variant fails
# before its window shows, and joins CALLFORMS_START_FAILURES, whose order also picks the
# way each box is dismissed.
function(callforms_variant name)
  cmake_parse_arguments(PARSE_ARGV 1 V "NO_DESCRIPTION" "CONTENT;FAILS_WITH;FAILS_STARTING"
                        "EDIT;SOURCES")
  string(MAKE_C_IDENTIFIER ${name} id)
  if(NOT DEFINED V_FAILS_WITH AND "FAILS_WITH" IN_LIST ARGN)
    set(V_FAILS_WITH "")  # given empty: a box without text
  endif()
  set(description "")
  if(V_NO_DESCRIPTION)
    set(description NONE)
  elseif(DEFINED V_EDIT OR DEFINED V_CONTENT)
    set(description ${id}.form.json)
    if(DEFINED V_EDIT)
      list(GET V_EDIT 0 from)
      list(GET V_EDIT 1 to)
      callforms_replace_once_text("${CALLFORMS_FORM_TEXT}" "${from}" "${to}" V_CONTENT)
    endif()
    set(CALLFORMS_VARIANT_${id}_CONTENT "${V_CONTENT}" PARENT_SCOPE)
    set(CALLFORMS_DESCRIBED_VARIANTS ${CALLFORMS_DESCRIBED_VARIANTS} ${id} PARENT_SCOPE)
  endif()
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

# callforms_start_failure_resources(<name> <var>): sets <var> to the resources of that
# start failure in a desktop suite that defines e2e_no_form_resources (the program's
# resources without a description) and callforms_description_resources(<target>
# <description>), which this calls for a variant of its own description.
function(callforms_start_failure_resources name var)
  string(MAKE_C_IDENTIFIER ${name} id)
  set(description "${CALLFORMS_VARIANT_${id}_DESCRIPTION}")
  if(description STREQUAL "NONE")
    set(resources e2e_no_form_resources)
  elseif(description STREQUAL "")
    set(resources callforms_resources)
  else()
    set(resources e2e_${id}_resources)
    callforms_description_resources(${resources} ${description})
  endif()
  set(${var} ${resources} PARENT_SCOPE)
endfunction()

# --- the list ---------------------------------------------------------------------
set(CALLFORMS_START_FAILURES "")
set(CALLFORMS_DESCRIBED_VARIANTS "")
string(ASCII 239 191 189 replacement_character)
string(ASCII 233 latin1_e_acute)

callforms_variant(no-form NO_DESCRIPTION FAILS_WITH "Resource TForm1 not found.")
# It throws an int: a box without text.
callforms_variant(init-hook-throws SOURCES ${CALLFORMS_VARIANTS}/init_hook_throws.cpp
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
callforms_description_place("\"Caption\": \"Form1\"" line column)
string(LENGTH "${latin1_caption}" length)
math(EXPR column "${column} + ${length} - 1")
callforms_variant(latin1-caption EDIT "\"Caption\": \"Form1\"" "${latin1_caption}"
  FAILS_WITH "Error reading TForm1: not a valid description: parse error at line ${line}, column \
${column}: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: \
'\"caf${replacement_character}\"'")

# Read, but Button1 throws on a click.
callforms_variant(throwing-button EDIT "\"class\": \"TButton\"" "\"class\": \"TThrowingButton\""
                  SOURCES ${CALLFORMS_VARIANTS}/throwing_button.cpp)
# Read, but Button1's caption is far wider than the button.
string(REPEAT "W" 300 wide)
callforms_variant(long-button-caption EDIT "\"Bez szablonow\"" "\"${wide}\"")

# callforms_variant_descriptions(<folder>): each variant's description, as <id>.form.json.
function(callforms_variant_descriptions folder)
  foreach(id IN LISTS CALLFORMS_DESCRIBED_VARIANTS)
    file(CONFIGURE OUTPUT ${folder}/${id}.form.json CONTENT "${CALLFORMS_VARIANT_${id}_CONTENT}"
         @ONLY)
  endforeach()
endfunction()

# kStartFailures, generated once per build for every suite's driver.
if(NOT TARGET callforms_start_failures)
  set(rows "")
  foreach(name IN LISTS CALLFORMS_START_FAILURES)
    string(MAKE_C_IDENTIFIER ${name} id)
    string(APPEND rows "    {\"${name}\", R\"text(${CALLFORMS_VARIANT_${id}_TEXT})text\", "
           "${CALLFORMS_VARIANT_${id}_WHOLE_TEXT}},\n")
  endforeach()
  list(LENGTH CALLFORMS_START_FAILURES count)
  set(generated ${CMAKE_BINARY_DIR}/generated)
  configure_file(${CALLFORMS_VARIANTS}/start_failures.h.in ${generated}/start_failures.h @ONLY)
  add_library(callforms_start_failures INTERFACE)
  target_include_directories(callforms_start_failures INTERFACE ${generated})
endif()
