# binaryen's wasm-opt after emscripten's own link, on every page's wasm: -Oz once more
# with the newer optimiser cuts the JSPI build's wasm by 1.4 % gzipped and the asyncify
# build's by 1.4 % (docs/performance.md). It also drops the features section, which no
# engine reads. binaryen comes from the npm registry, pinned by tools/wasm-opt's lock
# file and installed into the first tree, whose path the ASYNCIFY tree is given.
find_program(CALLFORMS_NODE node PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
if(NOT CALLFORMS_WASM_OPT)
  include(${PROJECT_SOURCE_DIR}/cmake/npm_ci.cmake)
  set(_modules ${PROJECT_BINARY_DIR}/wasm-opt)
  callforms_npm_ci(callforms_wasm_opt ${PROJECT_SOURCE_DIR}/tools/wasm-opt ${_modules})
  set(CALLFORMS_WASM_OPT ${_modules}/node_modules/binaryen/bin/wasm-opt)
endif()

# callforms_optimise_wasm(<page target> <wasm>): <wasm> optimised in place after each link.
function(callforms_optimise_wasm target wasm)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CALLFORMS_NODE} ${CALLFORMS_WASM_OPT} -Oz --strip-target-features
                             ${wasm} -o ${wasm}
                     VERBATIM)
  if(TARGET callforms_wasm_opt)
    add_dependencies(${target} callforms_wasm_opt)
  endif()
endfunction()
