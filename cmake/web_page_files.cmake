# The page's own files, the same in every bundle folder: index.html with the README's
# "Reading the numbers" as its legend, the loader with the legend's script, the
# stylesheet (the window's, then the page's around it) and the icon. tools/page makes the
# text ones with markdown-it and esbuild, installed from its lock file
# (CALLFORMS_PAGE_MODULES), once into <tree>/page/ under their names in the bundle
# (CALLFORMS_WEB_PAGE_FILES), whence every bundle folder copies them
# (CALLFORMS_WEB_PAGE_FILE_SOURCES); callforms_web_page_files makes them.
set(_make ${CALLFORMS_PAGE_MAKE})
set(_make_depends ${CALLFORMS_PAGE_MAKE_DEPENDS})
set(_page ${PROJECT_BINARY_DIR}/page)
set(_name ${CALLFORMS_WEB_PROGRAM})
set(_stylesheets ${CALLFORMS_WEB_DIR}/window.css ${PROJECT_SOURCE_DIR}/forms/page.css)

add_custom_command(
  OUTPUT ${_page}/index.html
  COMMAND ${_make} page ${PROJECT_SOURCE_DIR}/forms/index.html ${PROJECT_SOURCE_DIR}/README.md
          ${_name} ${_page}/index.html
  DEPENDS ${PROJECT_SOURCE_DIR}/forms/index.html ${PROJECT_SOURCE_DIR}/README.md ${_make_depends}
  COMMENT "Writing the page with the README's legend"
  VERBATIM)
# The loader's file also holds the program's scripts that the page needs from the start:
# the legend's, and the words on serving the files that a failed load adds.
set(_loader ${CALLFORMS_WEB_DIR}/loader.js ${PROJECT_SOURCE_DIR}/forms/legend.js
    ${PROJECT_SOURCE_DIR}/forms/serving.js)
add_custom_command(
  OUTPUT ${_page}/${_name}.js
  COMMAND ${_make} js ${_page}/${_name}.js ${_loader}
  DEPENDS ${_loader} ${_make_depends}
  COMMENT "Minifying the page's loader and the legend's script"
  VERBATIM)
add_custom_command(
  OUTPUT ${_page}/${_name}.css
  COMMAND ${_make} css ${_page}/${_name}.css ${_stylesheets}
  DEPENDS ${_stylesheets} ${_make_depends}
  COMMENT "Minifying the page's stylesheet"
  VERBATIM)
add_custom_command(
  OUTPUT ${_page}/${_name}.ico
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CALLFORMS_MAIN_ICON} ${_page}/${_name}.ico
  DEPENDS ${CALLFORMS_MAIN_ICON}
  VERBATIM)

# All of the bundle but the engines' builds, which their links write.
set(CALLFORMS_WEB_PAGE_FILES ${CALLFORMS_WEB_BUNDLE_FILES})
list(FILTER CALLFORMS_WEB_PAGE_FILES EXCLUDE REGEX "^${_name}-")
set(CALLFORMS_WEB_PAGE_FILE_SOURCES ${CALLFORMS_WEB_PAGE_FILES})
list(TRANSFORM CALLFORMS_WEB_PAGE_FILE_SOURCES PREPEND ${_page}/)
foreach(_file IN LISTS CALLFORMS_WEB_PAGE_FILE_SOURCES)
  get_source_file_property(_made ${_file} GENERATED)
  if(NOT _made)
    message(FATAL_ERROR "The page's bundle lists ${_file}, which nothing makes")
  endif()
endforeach()
# What the page fetches only when asked to measure: the legend's measuring script, made
# here, and its timing Worker of each exception model, which its targets link into
# <tree>/page (measure/). CALLFORMS_WEB_ON_DEMAND_DEPENDS makes them all.
add_custom_command(
  OUTPUT ${_page}/${_name}-measure.js
  COMMAND ${_make} js ${_page}/${_name}-measure.js ${PROJECT_SOURCE_DIR}/forms/legend_measure.js
  DEPENDS ${PROJECT_SOURCE_DIR}/forms/legend_measure.js ${_make_depends}
  COMMENT "Minifying the legend's measuring script"
  VERBATIM)
set(CALLFORMS_WEB_ON_DEMAND_SOURCES ${CALLFORMS_WEB_ON_DEMAND_FILES})
list(TRANSFORM CALLFORMS_WEB_ON_DEMAND_SOURCES PREPEND ${_page}/)
set(CALLFORMS_WEB_ON_DEMAND_DEPENDS ${_page}/${_name}-measure.js
    call_forms_page_worker_wasm_eh call_forms_page_worker_js_eh)
add_custom_target(callforms_web_page_files DEPENDS ${CALLFORMS_WEB_PAGE_FILE_SOURCES})
add_dependencies(callforms_web_page_files callforms_page_tools)
# Nothing that the page links, the engines' builds or the Workers, is made from bench/:
# checked once every folder has made its targets.
include(${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake)
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL callforms_takes_nothing_from_bench
               ${CALLFORMS_WEB_PROGRAM}_jspi ${CALLFORMS_WEB_PROGRAM}_asyncify
               ${CALLFORMS_WEB_ON_DEMAND_DEPENDS})
