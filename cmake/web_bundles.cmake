# Each page's bundle folder, <tree>/<name>: its two builds, <program>-jspi.* and
# <program>-asyncify.*, which callforms_add_web_page links there, and the files of the page
# (index.html, the loader, the stylesheet and the icon, and the legend's measuring script
# and timing Workers, which the page fetches on demand), made once and copied into every
# folder.
include(${PROJECT_SOURCE_DIR}/cmake/web_page_files.cmake)

# _callforms_copy_into_bundle(<bundle> <out> FILES <name>... SOURCES <file>... DEPENDS <dep>...
# COMMENT <text>): the rule that copies SOURCES into the bundle folder, where they are named
# FILES; <out> is set to those files' paths, for a target to depend on.
function(_callforms_copy_into_bundle bundle out)
  cmake_parse_arguments(PARSE_ARGV 2 C "" "COMMENT" "FILES;SOURCES;DEPENDS")
  set(files ${C_FILES})
  list(TRANSFORM files PREPEND ${bundle}/)
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bundle}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${C_SOURCES} ${bundle}
    DEPENDS ${C_DEPENDS}
    COMMENT "${C_COMMENT}"
    VERBATIM)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# callforms_web_bundle(<name>): the target <name>, page <name>'s bundle folder filled.
function(callforms_web_bundle name)
  set(bundle ${PROJECT_BINARY_DIR}/${name})
  _callforms_copy_into_bundle(${bundle} files FILES ${CALLFORMS_WEB_PAGE_FILES}
    SOURCES ${CALLFORMS_WEB_PAGE_FILE_SOURCES} DEPENDS ${CALLFORMS_WEB_PAGE_FILE_SOURCES}
    COMMENT "Filling the page folder of ${name}")
  # A Worker's link target stands for its .wasm, which no rule names.
  _callforms_copy_into_bundle(${bundle} on_demand FILES ${CALLFORMS_WEB_ON_DEMAND_FILES}
    SOURCES ${CALLFORMS_WEB_ON_DEMAND_SOURCES} DEPENDS ${CALLFORMS_WEB_ON_DEMAND_DEPENDS}
    COMMENT "Copying the files that the page of ${name} fetches on demand")
  add_custom_target(${name} ALL DEPENDS ${files} ${on_demand})
  add_dependencies(${name} ${name}_jspi ${name}_asyncify callforms_web_page_files)
endfunction()
