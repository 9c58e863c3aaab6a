# Who makes each page's bundle folder. A browser that can suspend wasm on a promise runs the
# JSPI build; the others run the ASYNCIFY build, whose exceptions go through JavaScript
# (cmake/web_toolchain.cmake). That flag goes into every object, so each engine has a tree
# of its own, of the same sources under the same rules:
#
#   this tree (build/web), the first: it links the JSPI builds, runs every test and makes
#       the web zip. It alone makes bundle folders: page <name>'s is <this tree>/<name>.
#   build/web/asyncify, the second: configured and built by this one, with
#       CALLFORMS_WEB_ENGINE=asyncify. It declares the pages and nothing else, and links
#       page <name> into a folder of its own, <second tree>/<name>.
#
# Each bundle folder holds its page's two builds, <program>-jspi.* linked there and
# <program>-asyncify.* copied from the second tree, and the files of the page (index.html,
# the loader, the stylesheet and the icon, and the legend's measuring script and timing
# Workers, which the page fetches on demand), made once here and copied into every folder.
include(${PROJECT_SOURCE_DIR}/cmake/web_page_files.cmake)

set(CALLFORMS_WEB_ASYNCIFY_JOBS 4 CACHE STRING "Parallel jobs of the asyncify tree's build")
set(CALLFORMS_WEB_ASYNCIFY_TREE ${PROJECT_BINARY_DIR}/asyncify)
# What the second tree is configured with: this tree's settings but the engine. Written
# where a change to it configures that tree again.
string(TOUPPER "${CMAKE_BUILD_TYPE}" _config)
set(_cxx_flags "${CMAKE_CXX_FLAGS_${_config}}")
set(_link_flags "${CMAKE_EXE_LINKER_FLAGS_${_config}}")
set(_second_settings ${PROJECT_BINARY_DIR}/asyncify-settings.cmake)
file(CONFIGURE OUTPUT ${_second_settings} @ONLY CONTENT [[
set(CALLFORMS_WEB_ENGINE asyncify CACHE STRING "" FORCE)
set(CMAKE_TOOLCHAIN_FILE "@CMAKE_TOOLCHAIN_FILE@" CACHE FILEPATH "" FORCE)
set(CMAKE_MAKE_PROGRAM "@CMAKE_MAKE_PROGRAM@" CACHE FILEPATH "" FORCE)
set(CMAKE_BUILD_TYPE "@CMAKE_BUILD_TYPE@" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_@_config@ "@_cxx_flags@" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_@_config@ "@_link_flags@" CACHE STRING "" FORCE)
set(CALLFORMS_WERROR "@CALLFORMS_WERROR@" CACHE BOOL "" FORCE)
set(CALLFORMS_E2E "@CALLFORMS_E2E@" CACHE BOOL "" FORCE)
set(CALLFORMS_WASM_OPT "@CALLFORMS_WASM_OPT@" CACHE FILEPATH "" FORCE)
set(CALLFORMS_PAGE_MODULES "@CALLFORMS_PAGE_MODULES@" CACHE PATH "" FORCE)
]])
add_custom_command(
  OUTPUT ${CALLFORMS_WEB_ASYNCIFY_TREE}/build.ninja
  COMMAND ${CMAKE_COMMAND} -C ${_second_settings} -S ${PROJECT_SOURCE_DIR} -B ${CALLFORMS_WEB_ASYNCIFY_TREE} -G Ninja
  DEPENDS ${_second_settings}
  COMMENT "Configuring the pages' ASYNCIFY tree"
  VERBATIM)
add_custom_target(callforms_web_asyncify_tree DEPENDS ${CALLFORMS_WEB_ASYNCIFY_TREE}/build.ninja)
set_property(GLOBAL PROPERTY CALLFORMS_WEB_ASYNCIFY_LAST callforms_web_asyncify_tree)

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

# callforms_web_bundles(<group> PAGES <name>...): the bundle folder of each page, which
# callforms_add_web_page declared in both trees, as the target <name>. The second tree
# links the group's pages in one build (callforms_web_asyncify_<group>), side by side;
# the groups' builds run one after another, as two builds must not share a tree.
function(callforms_web_bundles group)
  cmake_parse_arguments(PARSE_ARGV 1 B "" "" "PAGES")
  set(links callforms_web_asyncify_${group})
  set(targets ${B_PAGES})
  list(TRANSFORM targets APPEND _asyncify)
  set(copies)
  foreach(name IN LISTS B_PAGES)
    set(bundle ${PROJECT_BINARY_DIR}/${name})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E make_directory ${bundle}
         COMMAND ${CMAKE_COMMAND} -E copy_if_different
         ${CALLFORMS_WEB_ASYNCIFY_TREE}/${name}/${CALLFORMS_WEB_PROGRAM}-asyncify.js
         ${CALLFORMS_WEB_ASYNCIFY_TREE}/${name}/${CALLFORMS_WEB_PROGRAM}-asyncify.wasm ${bundle})
    _callforms_copy_into_bundle(${bundle} files FILES ${CALLFORMS_WEB_PAGE_FILES}
      SOURCES ${CALLFORMS_WEB_PAGE_FILE_SOURCES} DEPENDS ${CALLFORMS_WEB_PAGE_FILE_SOURCES}
      COMMENT "Filling the page folder of ${name}")
    # A Worker's link target stands for its .wasm, which no rule names.
    _callforms_copy_into_bundle(${bundle} on_demand FILES ${CALLFORMS_WEB_ON_DEMAND_FILES}
      SOURCES ${CALLFORMS_WEB_ON_DEMAND_SOURCES} DEPENDS ${CALLFORMS_WEB_ON_DEMAND_DEPENDS}
      COMMENT "Copying the files that the page of ${name} fetches on demand")
    add_custom_target(${name} ALL DEPENDS ${files} ${on_demand})
    add_dependencies(${name} ${name}_jspi ${links} callforms_web_page_files)
  endforeach()
  # Its own build decides what is out of date; a copy that changes nothing is left alone.
  add_custom_target(${links}
    COMMAND ${CMAKE_COMMAND} --build ${CALLFORMS_WEB_ASYNCIFY_TREE} --target ${targets} -j ${CALLFORMS_WEB_ASYNCIFY_JOBS}
    ${copies}
    COMMENT "Linking the ASYNCIFY builds of ${group}'s pages"
    VERBATIM)
  get_property(last GLOBAL PROPERTY CALLFORMS_WEB_ASYNCIFY_LAST)
  add_dependencies(${links} ${last})
  set_property(GLOBAL PROPERTY CALLFORMS_WEB_ASYNCIFY_LAST ${links})
  foreach(tools callforms_wasm_opt callforms_page_tools)
    if(TARGET ${tools})
      add_dependencies(${links} ${tools})
    endif()
  endforeach()
endfunction()
