# Cross build for 64-bit Windows with Debian's mingw-w64; the results run here under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)
# The posix thread model: GoogleTest needs std::mutex.
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# The exe must stay within 256 KiB with either release's toolchain (GCC 14's libstdc++
# brings 6 KiB more than GCC 12's). -Oz: the program waits on the user, not on its code.
# No thread-safe statics: their guards bring in winpthreads' condition variables, 1 KiB of
# the exe on GCC 14, without which it would sit at the limit itself. Safe, as no thread
# but the first runs code of ours: no Windows target (program, driver, test suites) starts
# one, and Windows calls window procedures and hooks on the thread that made them.
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG" CACHE STRING "Flags of a MinSizeRel build")
set(CMAKE_CXX_FLAGS_INIT "-fno-threadsafe-statics")

set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# nlohmann_json is header-only, so the host's copy serves the target too; but its package
# names all of /usr/include, whose C library headers must not shadow mingw-w64's. A
# folder of links in the build tree holds the package and its headers alone.
set(_host_json ${CMAKE_BINARY_DIR}/host-json)
if(NOT EXISTS ${_host_json}/include/nlohmann)
  file(MAKE_DIRECTORY ${_host_json}/include ${_host_json}/share/cmake)
  file(CREATE_LINK /usr/include/nlohmann ${_host_json}/include/nlohmann SYMBOLIC)
  file(CREATE_LINK /usr/share/cmake/nlohmann_json ${_host_json}/share/cmake/nlohmann_json
       SYMBOLIC)
endif()
set(nlohmann_json_DIR ${_host_json}/share/cmake/nlohmann_json CACHE PATH "nlohmann_json's package")

# Every Windows executable that CTest runs goes through Wine, with the build tree's own
# prefix (made once, see tests/e2e/win32), and inside the build tree's Xvfb when one runs.
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wine)
