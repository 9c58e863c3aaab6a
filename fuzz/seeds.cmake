# The fuzzer's seeds, into <build>/fuzz/seeds: the real description and copies of it with
# one edit each, the damage the unit tests try, made at configure time so that they
# follow the description.
include(${PROJECT_SOURCE_DIR}/tests/e2e/variants/description_edits.cmake)
set(seeds ${CMAKE_CURRENT_BINARY_DIR}/seeds)

# callforms_seed(<name> <from> <to>): the description with its first <from> made <to>.
function(callforms_seed name from to)
  callforms_replace_once("${CALLFORMS_FORM_TEXT}" "${from}" "${to}" ${seeds}/${name}.json)
endfunction()

configure_file(${CALLFORMS_FORM_DESCRIPTION} ${seeds}/unit1.form.json COPYONLY)
# Not descriptions at all.
file(CONFIGURE OUTPUT ${seeds}/empty.json CONTENT "")
file(CONFIGURE OUTPUT ${seeds}/not-an-object.json CONTENT "[]")
file(CONFIGURE OUTPUT ${seeds}/not-json.txt CONTENT "Form1 is no JSON")
string(LENGTH "${CALLFORMS_FORM_TEXT}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${CALLFORMS_FORM_TEXT}" 0 ${half} head)
file(CONFIGURE OUTPUT ${seeds}/truncated.json CONTENT "${head}" @ONLY)

# Shapes near the reader's bounds.
string(REPEAT "{\"a\":" 12 open)
string(REPEAT "}" 12 close)
callforms_seed(deep-property "\"Left\": 192" "\"Left\": ${open}1${close}")
string(REPEAT "[" 12 open)
string(REPEAT "]" 12 close)
callforms_seed(deep-set "\"Font.Style\": []" "\"Font.Style\": ${open}${close}")
string(REPEAT "c" 1100 long)
callforms_seed(long-caption "\"Caption\": \"Form1\"" "\"Caption\": \"${long}\"")
string(REPEAT "x" 200 long)
callforms_seed(long-colour "\"clBtnFace\"" "\"cl${long}\"")
string(ASCII 240 159 152 128 four_bytes)  # U+1F600
string(REPEAT "${four_bytes}" 100 long)
callforms_seed(four-byte-name "\"Left\"" "\"${long}\"")
string(ASCII 233 latin1_e_acute)
callforms_seed(latin1-caption "\"Caption\": \"Form1\"" "\"Caption\": \"caf${latin1_e_acute}\"")
callforms_seed(nul-caption "\"Caption\": \"Form1\"" "\"Caption\": \"Fo\\u0000rm1\"")

# Numbers at and past the form's limits.
callforms_seed(density-one "\"PixelsPerInch\": 120" "\"PixelsPerInch\": 1")
callforms_seed(font-height-min "\"Font.Height\": -13" "\"Font.Height\": -2147483648")
callforms_seed(huge-size "\"Width\": 870" "\"Width\": 2000000000")
callforms_seed(left-at-max "\"Left\": 192" "\"Left\": 2147483647")
callforms_seed(negative-size "\"Width\": 113" "\"Width\": -113")
callforms_seed(out-of-range "\"Left\": 192" "\"Left\": 4294967296")
callforms_seed(text-height-one "\"TextHeight\": 16" "\"TextHeight\": 1")

# What the format does not allow.
callforms_seed(duplicate-property "\"Top\": 125" "\"Left\": 125")
callforms_seed(form-as-child "\"class\": \"TButton\"" "\"class\": \"TForm1\"")
callforms_seed(name-twice "\"object\": \"Button2\"" "\"object\": \"Button1\"")
callforms_seed(no-such-system-colour "\"clBtnFace\"" "-2147483617")
callforms_seed(object-for-string "\"Caption\": \"Form1\"" "\"Caption\": {}")
callforms_seed(unknown-child-class "\"class\": \"TButton\"" "\"class\": \"TLabel\"")
callforms_seed(unknown-colour "\"clBtnFace\"" "\"clPink\"")
callforms_seed(unknown-field "\"object\": \"Button3\"" "\"object\": \"Button4\"")
callforms_seed(unknown-handler "\"Button2Click\"" "\"Button9Click\"")
callforms_seed(unknown-property "\"TabOrder\": 1" "\"TabStop\": 1")
callforms_seed(wrong-class "\"class\": \"TForm1\"" "\"class\": \"TForm2\"")
callforms_seed(wrong-type "\"Width\": 113" "\"Width\": \"wide\"")
