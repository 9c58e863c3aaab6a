# binaryen's wasm-opt after emscripten's own link, on every page's wasm: -Oz once more
# with the newer optimiser cuts the JSPI build's wasm by 1.4 % gzipped and the asyncify
# build's by 1.4 % (docs/performance.md). It also drops the features section, which no
# engine reads. binaryen comes from the npm registry, pinned by tools/wasm-opt's lock file.
find_program(CALLFORMS_NODE node PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
include(${PROJECT_SOURCE_DIR}/cmake/npm_ci.cmake)
callforms_npm_ci(callforms_wasm_opt ${PROJECT_SOURCE_DIR}/tools/wasm-opt ${PROJECT_BINARY_DIR}/wasm-opt)
set(CALLFORMS_WASM_OPT ${PROJECT_BINARY_DIR}/wasm-opt/node_modules/binaryen/bin/wasm-opt)

# callforms_optimise_wasm(<page target> <engine> <wasm>): <wasm> optimised in place after
# each link, with the features that engine's build uses (cmake/web_toolchain.cmake).
function(callforms_optimise_wasm target engine wasm)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CALLFORMS_NODE} ${CALLFORMS_WASM_OPT} -Oz
                             ${CALLFORMS_WASM_FEATURES_${engine}} --strip-target-features
                             ${wasm} -o ${wasm}
                     VERBATIM)
  add_dependencies(${target} callforms_wasm_opt)
endfunction()
