# What a user installs: the Linux program as a Debian package with its menu entry,
# icon and software-centre description, the Windows program as a zip (both by CPack) and
# as an installer (package_msi.cmake), and the page as the web zip (package_web.cmake).
# Every file takes the version from project(), and the release date from
# packaging/changelog.in.
set(CALLFORMS_MAINTAINER "The callforms authors <callforms@example.org>"
    CACHE STRING "The Debian package's maintainer")
# No home on the web yet: reserved example names until there is one.
set(CALLFORMS_APPSTREAM_ID org.example.callforms)
set(CALLFORMS_SCREENSHOT_URL https://example.org/callforms/gtk-main.png)
# The help link of the installer's entry in Windows' Apps.
set(CALLFORMS_HELP_URL https://example.org/callforms/)
set(CALLFORMS_DIST_DIR ${PROJECT_SOURCE_DIR}/dist CACHE PATH "Where packages are written")
if(EMSCRIPTEN)
  include(${PROJECT_SOURCE_DIR}/cmake/package_web.cmake)
  return()
endif()

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The callforms authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows the results of fourteen ways to call a C++ function")
set(CPACK_OUTPUT_FILE_PREFIX ${CALLFORMS_DIST_DIR})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(WIN32)
  # Plain text for Notepad: CRLF line ends, a .txt name.
  configure_file(${packaging}/README.txt.in ${staged}/README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${staged}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  # The exe holds the JSON library and the statically linked runtimes: their notices go
  # with every copy.
  configure_file(${packaging}/THIRD-PARTY-NOTICES.txt ${staged}/THIRD-PARTY-NOTICES.txt @ONLY
                 NEWLINE_STYLE CRLF)
  # Linked stripped already: stripping again would only restamp it, and the installer's
  # copy is to be the zip's byte for byte.
  install(TARGETS callforms RUNTIME DESTINATION .)
  install(FILES ${staged}/README.txt ${staged}/LICENSE.txt ${staged}/THIRD-PARTY-NOTICES.txt
          DESTINATION .)

  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
  # The four files at the zip's top, as a user unpacks them into a folder of choice.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  include(${PROJECT_SOURCE_DIR}/cmake/package_msi.cmake)
else()
  include(GNUInstallDirs)
  find_program(CALLFORMS_ICOTOOL icotool REQUIRED)
  find_program(CALLFORMS_GZIP gzip REQUIRED)
  include(${PROJECT_SOURCE_DIR}/cmake/debian_changelog.cmake)
  callforms_debian_changelog(${packaging}/changelog.in ${staged}/changelog ${PROJECT_VERSION}
                             "${CALLFORMS_MAINTAINER}" CALLFORMS_RELEASE_DATE)

  configure_file(${packaging}/callforms.metainfo.xml.in ${staged}/callforms.metainfo.xml @ONLY)
  configure_file(${packaging}/callforms.1.in ${staged}/callforms.1 @ONLY)

  # The menu icon is the program's own icon, taken out of the .ico.
  add_custom_command(
    OUTPUT ${staged}/callforms.png
    COMMAND ${CALLFORMS_ICOTOOL} --extract --width=32 --height=32
            --output=${staged}/callforms.png ${CALLFORMS_MAIN_ICON}
    DEPENDS ${CALLFORMS_MAIN_ICON}
    COMMENT "Taking the 32x32 icon out of mainicon.ico")
  # -n: no name or time stamp inside, so the same input gives the same package.
  foreach(doc changelog callforms.1)
    add_custom_command(
      OUTPUT ${staged}/${doc}.gz
      COMMAND ${CALLFORMS_GZIP} -9nkf ${staged}/${doc}
      DEPENDS ${staged}/${doc})
  endforeach()
  add_custom_target(callforms_package_files ALL
    DEPENDS ${staged}/callforms.png ${staged}/changelog.gz ${staged}/callforms.1.gz)

  install(TARGETS callforms RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${packaging}/callforms.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${staged}/callforms.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
  # The larger renditions of the same picture, for high-density panels, menus and
  # software centres (tools/draw_icon.py draws them).
  foreach(size 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/forms/mainicon-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME callforms.png)
  endforeach()
  install(FILES ${staged}/callforms.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${staged}/callforms.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${packaging}/copyright ${staged}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})

  set(CPACK_GENERATOR DEB)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CALLFORMS_MAINTAINER})
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # CPack puts the summary in front as the synopsis.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small teaching demo: its window has three buttons, and each runs a fixed
sequence of calls to a function that returns the number it is given. Every
result is shown in a message box of its own, so each number names one way of
calling: directly, through function and method references, through templates
and through bound methods.")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

include(CPack)
