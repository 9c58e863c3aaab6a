# The Windows program: callforms.exe with its resources, and its end-to-end suite.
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

callforms_add_resources(callforms_resources ${PROJECT_SOURCE_DIR}/forms/callforms.rc
                        DEPENDS ${CALLFORMS_FORM_DESCRIPTION} ${CALLFORMS_MAIN_ICON})
callforms_add_program(callforms classlib_win32
                      SOURCES $<TARGET_OBJECTS:callforms_resources>)
target_link_options(callforms PRIVATE -s)

if(CALLFORMS_E2E)
  add_subdirectory(tests/e2e/win32)
endif()
