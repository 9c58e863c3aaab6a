# The Debian package's build flags: what dpkg-buildflags gives with every hardening
# feature on, so the packaged program is built as Debian builds its own. Included
# before any target exists, as the flags apply to all of them.
find_program(CALLFORMS_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

function(callforms_buildflags out kind)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${CALLFORMS_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

callforms_buildflags(deb_cppflags CPPFLAGS)
callforms_buildflags(deb_cflags CFLAGS)
callforms_buildflags(deb_cxxflags CXXFLAGS)
callforms_buildflags(deb_ldflags LDFLAGS)
# Older dpkg releases leave control-flow protection to the distribution's next one.
foreach(var deb_cflags deb_cxxflags)
  if(NOT ${var} MATCHES "-fcf-protection")
    string(APPEND ${var} " -fcf-protection")
  endif()
endforeach()

string(APPEND CMAKE_C_FLAGS " ${deb_cppflags} ${deb_cflags}")
string(APPEND CMAKE_CXX_FLAGS " ${deb_cppflags} ${deb_cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${deb_ldflags}")
