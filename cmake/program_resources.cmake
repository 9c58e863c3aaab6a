# The resources of a desktop program or of a test variant of it, for the GTK and Win32
# builders: the program's own resource list, with its TFORM1 entry made to name another
# description, or dropped when the variant has none.

# callforms_program_resources(<var> <name> <description>|NONE <list> <pattern> <entry>)
# Sets <var> to the resources target of program <name> with that description, and
# <var>_LIST to the resource list the caller compiles into it, or to nothing when that
# target is made already. <list> is the program's own list, in which <pattern> matches the
# TFORM1 entry; <entry> stands there instead, with @FILE@ for the description. The
# program's own description takes the program's own resources, callforms_resources, made
# once for every program that has them.
function(callforms_program_resources var name description list pattern entry)
  if(description STREQUAL "")
    message(FATAL_ERROR "${name}: DESCRIPTION <file>|NONE is needed")
  endif()
  if(description STREQUAL CALLFORMS_FORM_DESCRIPTION)
    set(${var} callforms_resources PARENT_SCOPE)
    if(TARGET callforms_resources)
      set(${var}_LIST "" PARENT_SCOPE)
    else()
      set(${var}_LIST ${list} PARENT_SCOPE)
    endif()
    return()
  endif()
  if(description STREQUAL "NONE")
    set(entry "")
  else()
    string(REPLACE "@FILE@" "${description}" entry "${entry}")
  endif()
  file(READ ${list} text)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  string(REGEX REPLACE "${pattern}" "${entry}" text "${text}")
  cmake_path(GET list EXTENSION LAST_ONLY extension)
  set(variant_list ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources${extension})
  file(CONFIGURE OUTPUT ${variant_list} CONTENT "${text}" @ONLY)
  set(${var} ${name}_resources PARENT_SCOPE)
  set(${var}_LIST ${variant_list} PARENT_SCOPE)
endfunction()
