# What every em++ build of the project shares, set before any target is made.

# The start failures are exceptions: caught in JavaScript, as wasm's own exceptions and
# ASYNCIFY do not work together in this emscripten.
string(APPEND CMAKE_CXX_FLAGS " -fexceptions")
string(APPEND CMAKE_EXE_LINKER_FLAGS " -fexceptions")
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
