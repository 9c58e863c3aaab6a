# The Windows program: callforms.exe with its resources.
enable_language(RC)

# The version resource's numbers, from the project's one version; parts it leaves out are 0.
set(_parts)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND _parts 0)
  else()
    list(APPEND _parts ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN _parts "," CALLFORMS_VERSION_NUMBERS)
configure_file(${PROJECT_SOURCE_DIR}/forms/callforms_version.h.in
               ${PROJECT_BINARY_DIR}/generated/callforms_version.h @ONLY)

# callforms_add_resources(<target> <script> [DEPENDS files...]): the compiled resource
# script as an object library. windres takes no compiler warning flags, so resources
# stay out of the targets that carry them. Files named in the script are looked up from
# the top of the tree and from the caller's build folder; every script may include the
# program's manifest and version information (forms/program_info.rc).
function(callforms_add_resources target script)
  cmake_parse_arguments(R "" "" "DEPENDS" ${ARGN})
  add_library(${target} OBJECT ${script})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}
                             ${PROJECT_BINARY_DIR}/generated)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS
    "${R_DEPENDS};${PROJECT_SOURCE_DIR}/forms/program_info.rc;${PROJECT_SOURCE_DIR}/forms/callforms.manifest;${PROJECT_BINARY_DIR}/generated/callforms_version.h")
endfunction()

include(${PROJECT_SOURCE_DIR}/cmake/program_resources.cmake)

# callforms_add_win32_program(<name> DESCRIPTION <file>|NONE [SOURCES ...]): the program, or
# a test variant of it built from the same sources plus the given ones, with the program's
# resources and <file> as TFORM1 (NONE: the program has no description).
function(callforms_add_win32_program name)
  cmake_parse_arguments(PARSE_ARGV 1 P "" "DESCRIPTION" "SOURCES")
  callforms_program_resources(resources ${name} "${P_DESCRIPTION}"
                              ${PROJECT_SOURCE_DIR}/forms/callforms.rc
                              "TFORM1 RCDATA \"[^\"]*\"" "TFORM1 RCDATA \"@FILE@\"")
  if(resources_LIST)
    set(depends ${CALLFORMS_MAIN_ICON})
    if(NOT P_DESCRIPTION STREQUAL "NONE")
      list(APPEND depends ${P_DESCRIPTION})
    endif()
    callforms_add_resources(${resources} ${resources_LIST} DEPENDS ${depends})
  endif()
  callforms_add_program(${name} classlib_win32 SOURCES $<TARGET_OBJECTS:${resources}> ${P_SOURCES})
  target_link_options(${name} PRIVATE -s)
endfunction()

callforms_add_win32_program(callforms DESCRIPTION ${CALLFORMS_FORM_DESCRIPTION})
