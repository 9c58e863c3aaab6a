# What every em++ build of the project shares, set before any target is made.

# Which engine this tree builds the page for. A browser that can suspend wasm on a
# promise (JSPI) gets a build with wasm's own exceptions and no unwinding; the others get
# the ASYNCIFY build, whose exceptions go through JavaScript, as the two do not work
# together in this emscripten. The flag changes every object, so each engine is a tree of
# its own: this one builds jspi (and the unit suites, which need no suspension), and
# cmake/web_bundles.cmake configures a second tree of the same sources for asyncify.
set(CALLFORMS_WEB_ENGINE jspi CACHE STRING "The page's engine this tree builds: jspi or asyncify")
set_property(CACHE CALLFORMS_WEB_ENGINE PROPERTY STRINGS jspi asyncify)
if(CALLFORMS_WEB_ENGINE STREQUAL "jspi")
  set(_exceptions -fwasm-exceptions)
elseif(CALLFORMS_WEB_ENGINE STREQUAL "asyncify")
  set(_exceptions -fexceptions)
else()
  message(FATAL_ERROR "CALLFORMS_WEB_ENGINE is ${CALLFORMS_WEB_ENGINE}, not jspi or asyncify")
endif()
string(APPEND CMAKE_CXX_FLAGS " ${_exceptions}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_exceptions}")
# Optimised across objects at the link, the JSON library's templates and the reader fold
# into what the program calls: the page's wasm loses 7 % gzipped (docs/performance.md).
string(APPEND CMAKE_CXX_FLAGS " -flto")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -flto")
# An executable is a test that runs under node, gives its exit code and may need more
# memory for the hostile descriptions; the program's page overrides these.
string(APPEND CMAKE_EXE_LINKER_FLAGS " -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1")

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
