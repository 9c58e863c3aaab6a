# The page's ASYNCIFY build, for the browsers that cannot suspend wasm on a promise.
#
# Its objects differ from this tree's in their exceptions (-fexceptions, through
# JavaScript, against -fwasm-exceptions here), and that flag goes into every object and
# chooses emscripten's own libraries. A second tree of the same sources, configured with
# CALLFORMS_WEB_ENGINE=asyncify, builds them all once more under the same rules as this
# one, so that no target has to be declared twice. It builds only its pages
# (callforms_web_pages) and links each into this tree's bundle folder of the same name.
include(ExternalProject)

set(CALLFORMS_WEB_ASYNCIFY_JOBS 4 CACHE STRING "Parallel jobs of the asyncify tree's build")
set(_asyncify_tree ${PROJECT_BINARY_DIR}/asyncify)
set(_asyncify_cache
    -DCMAKE_TOOLCHAIN_FILE:FILEPATH=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
    -DCALLFORMS_WEB_ENGINE:STRING=asyncify
    -DCALLFORMS_WEB_BUNDLE_ROOT:PATH=${PROJECT_BINARY_DIR}
    -DCALLFORMS_WERROR:BOOL=${CALLFORMS_WERROR}
    -DCALLFORMS_E2E:BOOL=${CALLFORMS_E2E}
    -DCALLFORMS_WASM_OPT:FILEPATH=${CALLFORMS_WASM_OPT})
if(CMAKE_BUILD_TYPE)
  string(TOUPPER ${CMAKE_BUILD_TYPE} _config)
  list(APPEND _asyncify_cache
       "-DCMAKE_CXX_FLAGS_${_config}:STRING=${CMAKE_CXX_FLAGS_${_config}}"
       "-DCMAKE_EXE_LINKER_FLAGS_${_config}:STRING=${CMAKE_EXE_LINKER_FLAGS_${_config}}")
endif()

ExternalProject_Add(callforms_web_asyncify
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${_asyncify_tree}
  PREFIX ${_asyncify_tree}-step
  CMAKE_CACHE_ARGS ${_asyncify_cache}
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${_asyncify_tree} --target callforms_web_pages
                -j ${CALLFORMS_WEB_ASYNCIFY_JOBS}
  # Its own build decides what is out of date.
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON
  DEPENDS callforms_wasm_opt)
