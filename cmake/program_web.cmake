# The program in the browser: the web backend, its resources built in, and the page
# around it. Each page is a bundle folder, index.html and all that it loads, with a build
# of the program for each engine, both made in this one tree.

set(CALLFORMS_WEB_DIR ${PROJECT_SOURCE_DIR}/classlib/web)
# The program's name (CALLFORMS_WEB_PROGRAM, from web_bundle.json), which its files in the
# page take: the loader <name>.js, and each engine's build <name>-<engine>.js and .wasm,
# which the loader finds by its own name. The class library names none of them; the
# program learns its file from its build.
include(${PROJECT_SOURCE_DIR}/cmake/web_bundle.cmake)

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
    ${CALLFORMS_WEB_ERRNO}
    -sTEXTDECODER=2
    -sWASM_BIGINT
    # snprintf without floats, strtod by the page (classlib/web/libc_wraps.cpp).
    -Wl,--wrap=snprintf
    -Wl,--wrap=strtod
    # page.js makes the instance itself: it shows the wasm's progress and failures, and
    # wraps the waiting imports where the engine suspends.
    "-sINCOMING_MODULE_JS_API=['onRuntimeInitialized','instantiateWasm']"
    # The page's DOM (page_dom.js) goes first into the glue rather than into a file of its
    # own: one request and one compressed stream fewer, and it is there before page.js.
    # Quoted, as SHELL: splits at spaces and a checkout path may have some.
    "SHELL:--pre-js \"${CALLFORMS_WEB_DIR}/page_dom.js\""
    "SHELL:--js-library \"${CALLFORMS_WEB_DIR}/page.js\"")
set(CALLFORMS_WEB_LINK_DEPENDS_jspi ${CALLFORMS_WEB_DIR}/page_dom.js ${CALLFORMS_WEB_DIR}/page.js)
# The ASYNCIFY build's remove list: never_waits.txt, but for the lines that this
# emscripten's inliner leaves nothing to match (cmake/web_toolchain.cmake).
set(_never_waits ${CALLFORMS_WEB_DIR}/never_waits.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_never_waits})
file(STRINGS ${_never_waits} _remove)
if(CALLFORMS_NEVER_WAITS_INLINED)
  list(REMOVE_ITEM _remove ${CALLFORMS_NEVER_WAITS_INLINED})
endif()
list(JOIN _remove "\n" _remove)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/never_waits.txt CONTENT "${_remove}\n" @ONLY)
set(CALLFORMS_WEB_LINK_DEPENDS_asyncify ${CALLFORMS_WEB_LINK_DEPENDS_jspi}
    ${PROJECT_BINARY_DIR}/never_waits.txt)
# page.js calls main through the engine's promising wrapper, which takes the wasm's own
# export: the exports keep their names, so that it finds main in the instance it made.
set(CALLFORMS_WEB_LINK_OPTIONS_jspi -sDECLARE_ASM_MODULE_EXPORTS=0)
set(CALLFORMS_WEB_LINK_OPTIONS_asyncify
    -sASYNCIFY
    # page.js starts main through ccall, whose promise says when it has returned.
    "-sEXPORTED_RUNTIME_METHODS=['ccall']"
    "-sASYNCIFY_IMPORTS=['classlib_page_next_event','classlib_page_show_box']"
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
    -sASYNCIFY_REMOVE=@${PROJECT_BINARY_DIR}/never_waits.txt)

include(${PROJECT_SOURCE_DIR}/cmake/web_wasm_opt.cmake)
include(${PROJECT_SOURCE_DIR}/cmake/web_page_tools.cmake)

# callforms_add_web_page(<name> DESCRIPTION <file>|NONE [CHECKED] [SOURCES ...]): the
# program's build for each engine, or a test variant's built from the same sources plus the
# given ones: the targets <name>_jspi and <name>_asyncify, linked into the page's bundle
# folder <tree>/<name>/ as <program>-<engine>.js and .wasm, and the target <name>, that
# folder with the rest of the page in it (cmake/web_bundles.cmake). TFORM1 is the given
# description (NONE: the program has none), MAINICON the program's icon. CHECKED links it with emscripten's run-time assertions, which also
# trap a wait in a function left uninstrumented.
function(callforms_add_web_page name)
  cmake_parse_arguments(PARSE_ARGV 1 P "CHECKED" "DESCRIPTION" "SOURCES")
  if(NOT DEFINED P_DESCRIPTION)
    message(FATAL_ERROR "callforms_add_web_page(${name}): DESCRIPTION <file>|NONE is needed")
  endif()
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

  foreach(engine jspi asyncify)
    set(build ${name}_${engine})
    set(output ${CALLFORMS_WEB_PROGRAM}-${engine})
    callforms_add_program(${build} classlib_web SOURCES ${table} ${P_SOURCES})
    target_link_options(${build} PRIVATE ${CALLFORMS_WEB_LINK_OPTIONS}
                        ${CALLFORMS_WEB_LINK_OPTIONS_${engine}})
    if(P_CHECKED)
      target_link_options(${build} PRIVATE -sASSERTIONS=1)
    endif()
    set_target_properties(${build} PROPERTIES OUTPUT_NAME ${output}
                          RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${name}
                          LINK_DEPENDS "${CALLFORMS_WEB_LINK_DEPENDS_${engine}}")
    callforms_optimise_wasm(${build} ${engine} ${PROJECT_BINARY_DIR}/${name}/${output}.wasm)
    # The glue minified whole (tools/page/text.mjs): a quarter fewer bytes gzipped.
    add_custom_command(TARGET ${build} POST_BUILD
                       COMMAND ${CALLFORMS_PAGE_MAKE} glue ${PROJECT_BINARY_DIR}/${name}/${output}.js
                       VERBATIM)
    if(TARGET callforms_page_tools)
      add_dependencies(${build} callforms_page_tools)
    endif()
  endforeach()
  callforms_js_exceptions(${name}_asyncify)
  # The remove list is checked on the program's own code: a variant with sources of its own
  # may leave some of it out (a start hook that throws leaves out the whole reader).
  if(NOT P_SOURCES)
    set_target_properties(${name}_asyncify PROPERTIES CXX_LINKER_LAUNCHER
                          "${CMAKE_COMMAND};-P;${PROJECT_SOURCE_DIR}/cmake/asyncify_link.cmake;--")
  endif()
  callforms_web_bundle(${name})
endfunction()

include(${PROJECT_SOURCE_DIR}/cmake/web_bundles.cmake)
callforms_add_web_page(callforms DESCRIPTION ${CALLFORMS_FORM_DESCRIPTION})
set(CALLFORMS_WEB_BUNDLE ${PROJECT_BINARY_DIR}/callforms)
