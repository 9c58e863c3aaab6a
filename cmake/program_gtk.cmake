# The Linux program: the GTK 3 backend with its resources as a GResource bundle.
enable_language(C)  # glib-compile-resources writes C

find_package(PkgConfig REQUIRED)
if(NOT TARGET PkgConfig::GTK3)
  pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
endif()
find_program(CALLFORMS_GLIB_COMPILE_RESOURCES NAMES glib-compile-resources REQUIRED)

# callforms_add_gresource(<target> <xml> SOURCEDIRS <dir>...): an object library with
# the bundle the xml lists, found in the given folders. It registers itself when the
# program starts, so linking it in is all a program does.
function(callforms_add_gresource target xml)
  cmake_parse_arguments(R "" "" "SOURCEDIRS" ${ARGN})
  set(dirs)
  foreach(dir IN LISTS R_SOURCEDIRS)
    list(APPEND dirs --sourcedir ${dir})
  endforeach()
  execute_process(
    COMMAND ${CALLFORMS_GLIB_COMPILE_RESOURCES} ${dirs} --generate-dependencies ${xml}
    OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" files "${files}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${xml})

  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}.c)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CALLFORMS_GLIB_COMPILE_RESOURCES} ${dirs} --generate-source
            --c-name ${target} --target ${source} ${xml}
    DEPENDS ${xml} ${files}
    COMMENT "Bundling ${xml}")
  # Generated code: built without the project's warning flags.
  add_library(${target} OBJECT ${source})
  target_link_libraries(${target} PRIVATE PkgConfig::GTK3)
endfunction()

include(${PROJECT_SOURCE_DIR}/cmake/program_resources.cmake)

# callforms_add_gtk_program(<name> DESCRIPTION <file>|NONE [SOURCES ...]): the program, or a
# test variant of it built from the same sources plus the given ones, with the program's
# resources and <file> as TFORM1 (NONE: the program has no description).
function(callforms_add_gtk_program name)
  cmake_parse_arguments(PARSE_ARGV 1 P "" "DESCRIPTION" "SOURCES")
  callforms_program_resources(resources ${name} "${P_DESCRIPTION}"
                              ${PROJECT_SOURCE_DIR}/forms/callforms.gresource.xml
                              "<file alias=\"TFORM1\">[^<]*</file>"
                              "<file alias=\"TFORM1\">@FILE@</file>")
  if(resources_LIST)
    callforms_add_gresource(${resources} ${resources_LIST} SOURCEDIRS ${PROJECT_SOURCE_DIR}/forms)
  endif()
  callforms_add_program(${name} classlib_gtk SOURCES $<TARGET_OBJECTS:${resources}> ${P_SOURCES})
endfunction()

callforms_add_gtk_program(callforms DESCRIPTION ${CALLFORMS_FORM_DESCRIPTION})
# The C++ runtime linked in: loading and relocating libstdc++.so costs more start-up
# time and resident memory than the few parts the program uses. The sanitizers bring
# their own runtime and want the shared one; the Debian package uses the system's, so
# that its security updates reach the program.
if(NOT CALLFORMS_SANITIZE AND NOT CALLFORMS_PACKAGE)
  target_link_options(callforms PRIVATE -static-libstdc++ -static-libgcc)
endif()
