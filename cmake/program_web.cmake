# The program in the browser: the web backend, its resources built in, and the page
# around it. Each program is a bundle folder: index.html and all that it loads.

set(CALLFORMS_WEB_DIR ${PROJECT_SOURCE_DIR}/classlib/web)
# The program's name, which its files in the page take: the loader <name>.js, and each
# engine's build <name>-<engine>.js and .wasm, which the loader finds by its own name.
# The class library names none of them; the program learns its file from its build.
set(CALLFORMS_WEB_PROGRAM ${PROJECT_NAME})
set(CALLFORMS_WEB_INDEX ${PROJECT_BINARY_DIR}/generated/index.html)
set(CALLFORMS_WEB_STYLESHEET ${PROJECT_BINARY_DIR}/generated/callforms.css)
# Where the bundle folders are: this tree's own, or the jspi tree's for the asyncify tree.
set(CALLFORMS_WEB_BUNDLE_ROOT ${PROJECT_BINARY_DIR} CACHE PATH "The tree whose bundle folders this tree fills")

# The page with the README's legend, and its stylesheet, made once and copied into every
# bundle.
add_custom_command(
  OUTPUT ${CALLFORMS_WEB_INDEX}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/forms/index.html
          -DREADME=${PROJECT_SOURCE_DIR}/README.md -DOUTPUT=${CALLFORMS_WEB_INDEX}
          -P ${PROJECT_SOURCE_DIR}/cmake/web_page.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/forms/index.html ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/cmake/web_page.cmake
  COMMENT "Writing the page with the README's legend"
  VERBATIM)
# Its stylesheet: the window's, then the page's around it.
set(_stylesheets ${CALLFORMS_WEB_DIR}/window.css ${PROJECT_SOURCE_DIR}/forms/page.css)
add_custom_command(
  OUTPUT ${CALLFORMS_WEB_STYLESHEET}
  COMMAND ${CMAKE_COMMAND} "-DINPUTS=${_stylesheets}" -DOUTPUT=${CALLFORMS_WEB_STYLESHEET}
          -P ${PROJECT_SOURCE_DIR}/cmake/web_stylesheet.cmake
  DEPENDS ${_stylesheets} ${PROJECT_SOURCE_DIR}/cmake/web_stylesheet.cmake
  COMMENT "Writing the page's stylesheet"
  VERBATIM)
add_custom_target(callforms_web_index DEPENDS ${CALLFORMS_WEB_INDEX} ${CALLFORMS_WEB_STYLESHEET})

# How every web program is linked. The program runs from page.js (after the runtime is
# up), so that the page learns when its main routine has returned. The page's policy
# admits no eval, hence no dynamic execution in the loader.
set(CALLFORMS_WEB_LINK_OPTIONS
    -sENVIRONMENT=web
    -sEXIT_RUNTIME=0
    -sALLOW_MEMORY_GROWTH=0
    -sINVOKE_RUN=0
    -sFILESYSTEM=0
    -sDYNAMIC_EXECUTION=0
    -sMALLOC=emmalloc
    -sSUPPORT_LONGJMP=0
    -sSUPPORT_ERRNO=0
    -sTEXTDECODER=2
    -sWASM_BIGINT
    # page.js makes the instance itself: it shows the wasm's progress and failures, and
    # wraps the waiting imports where the engine suspends.
    "-sINCOMING_MODULE_JS_API=['onRuntimeInitialized','instantiateWasm']"
    # The page's DOM (page_dom.js) goes first into the glue rather than into a file of its
    # own: one request and one compressed stream fewer, and it is there before page.js.
    # Quoted, as SHELL: splits at spaces and a checkout path may have some.
    "SHELL:--pre-js \"${CALLFORMS_WEB_DIR}/page_dom.js\""
    "SHELL:--js-library \"${CALLFORMS_WEB_DIR}/page.js\"")
if(CALLFORMS_WEB_ENGINE STREQUAL "asyncify")
  list(APPEND CALLFORMS_WEB_LINK_OPTIONS
       -sASYNCIFY
       "-sASYNCIFY_IMPORTS=['callforms_page_next_event','callforms_page_show_box']"
       -sASYNCIFY_STACK_SIZE=16384
       # Library code never waits for the page, nor does reading the description and
       # laying out the form (all of it done before the loop first waits, and left by a
       # throw before any error box): never_waits.txt lists the JSON library, the C++
       # library, the C runtime, the reader and the page's own builders, whose
       # suspend-and-resume code would make the wasm twice as big and its start slower. A
       # function that does wait but is listed there breaks the program, so a bundle built
       # with CHECKED (under -sASSERTIONS) is there to catch it. One demangled name pattern
       # a line; a template's name starts with its return type. A line that names no
       # function fails the link (cmake/asyncify_link.cmake), so the list cannot drift
       # from the code unseen.
       -sASYNCIFY_REMOVE=@${CALLFORMS_WEB_DIR}/never_waits.txt)
endif()

include(${PROJECT_SOURCE_DIR}/cmake/web_wasm_opt.cmake)

# Every page of this tree, for the tree of the other engine to build as well.
add_custom_target(callforms_web_pages)

include(${PROJECT_SOURCE_DIR}/cmake/web_bundle.cmake)
# Where each file of the bundle comes from, but the engines' glue and wasm: their links
# write those. The loader loses its comments on the way (cmake/web_loader.cmake).
set(CALLFORMS_WEB_SOURCE_index.html ${CALLFORMS_WEB_INDEX})
set(CALLFORMS_WEB_SOURCE_${CALLFORMS_WEB_PROGRAM}.js ${CALLFORMS_WEB_DIR}/loader.js)
set(CALLFORMS_WEB_SOURCE_callforms.css ${CALLFORMS_WEB_STYLESHEET})
set(CALLFORMS_WEB_SOURCE_callforms.ico ${CALLFORMS_MAIN_ICON})

# callforms_add_web_page(<name> DESCRIPTION <file>|NONE [CHECKED] [SOURCES ...]): the
# program, or a test variant of it built from the same sources plus the given ones, as the
# bundle folder <current build folder>/<name>. TFORM1 is the given description (NONE: the
# program has none), MAINICON the program's icon. CHECKED links it with emscripten's
# run-time assertions, which also trap a wait in a function left uninstrumented.
#
# The bundle holds both engines' builds, <program>-jspi.* from this tree and
# <program>-asyncify.* from the asyncify tree, which writes them into this tree's folder
# of the same name; this tree adds the page, its loader and its files.
function(callforms_add_web_page name)
  cmake_parse_arguments(PARSE_ARGV 1 P "CHECKED" "DESCRIPTION" "SOURCES")
  if(NOT DEFINED P_DESCRIPTION)
    message(FATAL_ERROR "callforms_add_web_page(${name}): DESCRIPTION <file>|NONE is needed")
  endif()
  file(RELATIVE_PATH here ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set(bundle ${CALLFORMS_WEB_BUNDLE_ROOT}/${here}/${name})
  set(resources "MAINICON=${CALLFORMS_MAIN_ICON}")
  set(depends ${CALLFORMS_MAIN_ICON})
  if(NOT P_DESCRIPTION STREQUAL "NONE")
    list(PREPEND resources "TFORM1=${P_DESCRIPTION}")
    list(APPEND depends ${P_DESCRIPTION})
  endif()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/${name}_resources.cpp)
  add_custom_command(
    OUTPUT ${table}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${table} "-DRESOURCES=${resources}"
            -DPROGRAM_FILE=${CALLFORMS_WEB_PROGRAM}.js
            -P ${PROJECT_SOURCE_DIR}/cmake/web_resources.cmake
    DEPENDS ${depends} ${PROJECT_SOURCE_DIR}/cmake/web_resources.cmake
    COMMENT "Writing the table of the resources linked into ${name}"
    VERBATIM)

  callforms_add_program(${name} classlib_web SOURCES ${table} ${P_SOURCES})
  target_link_options(${name} PRIVATE ${CALLFORMS_WEB_LINK_OPTIONS})
  if(P_CHECKED)
    target_link_options(${name} PRIVATE -sASSERTIONS=1)
  endif()
  set_target_properties(${name} PROPERTIES OUTPUT_NAME ${CALLFORMS_WEB_PROGRAM}-${CALLFORMS_WEB_ENGINE}
                        RUNTIME_OUTPUT_DIRECTORY ${bundle}
                        LINK_DEPENDS "${CALLFORMS_WEB_DIR}/page_dom.js;${CALLFORMS_WEB_DIR}/page.js;${CALLFORMS_WEB_DIR}/never_waits.txt")
  add_dependencies(callforms_web_pages ${name})
  callforms_optimise_wasm(${name} ${bundle}/${CALLFORMS_WEB_PROGRAM}-${CALLFORMS_WEB_ENGINE}.wasm)
  if(NOT CALLFORMS_WEB_ENGINE STREQUAL "jspi")
    set_target_properties(${name} PROPERTIES CXX_LINKER_LAUNCHER
                          "${CMAKE_COMMAND};-P;${PROJECT_SOURCE_DIR}/cmake/asyncify_link.cmake;--")
    return()
  endif()

  set(files)
  set(sources)
  set(copies)
  foreach(file IN LISTS CALLFORMS_WEB_BUNDLE_FILES)
    if(file MATCHES "^${CALLFORMS_WEB_PROGRAM}-")
      continue()
    endif()
    if(NOT DEFINED CALLFORMS_WEB_SOURCE_${file})
      message(FATAL_ERROR "The page's bundle lists ${file}, which nothing makes")
    endif()
    list(APPEND files ${bundle}/${file})
    list(APPEND sources ${CALLFORMS_WEB_SOURCE_${file}})
    if(file STREQUAL "${CALLFORMS_WEB_PROGRAM}.js")
      list(APPEND copies COMMAND ${CMAKE_COMMAND} -DINPUT=${CALLFORMS_WEB_SOURCE_${file}}
           -DOUTPUT=${bundle}/${file} -P ${PROJECT_SOURCE_DIR}/cmake/web_loader.cmake)
      list(APPEND sources ${PROJECT_SOURCE_DIR}/cmake/web_loader.cmake)
    else()
      list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy_if_different
           ${CALLFORMS_WEB_SOURCE_${file}} ${bundle}/${file})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${bundle}
    ${copies}
    DEPENDS ${sources}
    COMMENT "Filling the page folder of ${name}"
    VERBATIM)
  add_custom_target(${name}_page DEPENDS ${files})
  add_dependencies(${name}_page callforms_web_index)
  add_dependencies(${name} ${name}_page callforms_web_asyncify)
endfunction()

callforms_add_web_page(callforms DESCRIPTION ${CALLFORMS_FORM_DESCRIPTION})
callforms_add_web_page(callforms_checked DESCRIPTION ${CALLFORMS_FORM_DESCRIPTION} CHECKED)
if(CALLFORMS_WEB_ENGINE STREQUAL "jspi")
  include(${PROJECT_SOURCE_DIR}/cmake/web_asyncify.cmake)
endif()

# The browsers' driver, for the browser suite and the web bench alike.
add_subdirectory(tools/browser)
