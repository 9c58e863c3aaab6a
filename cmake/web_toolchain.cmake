# What every em++ build of the project shares, set before any target is made.

# The exception model, per target. The page has a build for each engine: a browser that
# can suspend wasm on a promise (JSPI) gets wasm's own exceptions and no unwinding; the
# others get the ASYNCIFY build, whose exceptions go through JavaScript, as the two do not
# work together in emscripten. A target whose CALLFORMS_EXCEPTIONS property is "js" is
# compiled and linked with -fexceptions, every other with -fwasm-exceptions (the unit
# suites, googletest, the JSPI build). The flag reaches every object, so the libraries of
# the ASYNCIFY build are built once more under it (cmake/web_models.cmake).
set(_js_eh $<STREQUAL:$<TARGET_PROPERTY:CALLFORMS_EXCEPTIONS>,js>)
add_compile_options($<IF:${_js_eh},-fexceptions,-fwasm-exceptions>)
add_link_options($<IF:${_js_eh},-fexceptions,-fwasm-exceptions>)
include(${CMAKE_CURRENT_LIST_DIR}/web_models.cmake)
# Optimised across objects at the link, the JSON library's templates and the reader fold
# into what the program calls: the page's wasm loses 7 % gzipped (docs/performance.md).
string(APPEND CMAKE_CXX_FLAGS " -flto")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -flto")
# An executable is a test that runs under node, gives its exit code and may need more
# memory for the hostile descriptions; the program's page overrides these.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1")

# Where emscripten releases differ (Debian 12 has 3.1.6, Debian 13 3.1.69), said here alone.
file(READ ${EMSCRIPTEN_ROOT_PATH}/emscripten-version.txt _emscripten_version)
string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" CALLFORMS_EMSCRIPTEN_VERSION "${_emscripten_version}")
message(STATUS "emscripten ${CALLFORMS_EMSCRIPTEN_VERSION}")
# The features that wasm-opt, run after the link (cmake/web_wasm_opt.cmake), is told each
# engine's wasm uses: the later link strips the features section that 3.1.6 leaves for it.
set(CALLFORMS_WASM_FEATURES_jspi --enable-exception-handling)
set(CALLFORMS_WASM_FEATURES_asyncify)
if(CALLFORMS_EMSCRIPTEN_VERSION VERSION_GREATER 3.1.6)
  # The later LLVM's link-time inliner folds the whole reading of the description into
  # main, which waits and so is instrumented: these lines of the ASYNCIFY build's remove
  # list (cmake/program_web.cmake) name nothing there, and are left out of it.
  set(CALLFORMS_NEVER_WAITS_INLINED "classlib::TReader::*" "classlib::ParseDescription*"
      "*classlib::SetProperty*" "classlib::TCustomForm::ReadDescription*")
  # errno is no longer set through a library function, and the setting is gone.
  set(CALLFORMS_WEB_ERRNO)
else()
  set(CALLFORMS_NEVER_WAITS_INLINED)
  set(CALLFORMS_WEB_ERRNO -sSUPPORT_ERRNO=0)
endif()

# nlohmann's headers: the package's own target points at /usr/include, whose C headers
# would shadow emscripten's, so the headers get a folder of their own.
find_path(CALLFORMS_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(_json_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${_json_include})
file(CREATE_LINK ${CALLFORMS_NLOHMANN_DIR}/nlohmann ${_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${_json_include})
