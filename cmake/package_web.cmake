# The web zip, dist/callforms-<version>-web.zip: the program's bundle folder with
# index.html at its root, as a user unpacks it into any folder a web server serves. A
# target of its own (no CPack), built by `make package`.

# What the zip holds, each file at its root under its own name. A file added here is
# copied into the zip's folder first, so it may come from anywhere.
set(CALLFORMS_WEB_ZIP_FILES)
foreach(file IN LISTS CALLFORMS_WEB_BUNDLE_FILES)
  list(APPEND CALLFORMS_WEB_ZIP_FILES ${PROJECT_BINARY_DIR}/callforms/${file})
endforeach()

set(_web_zip ${CALLFORMS_DIST_DIR}/callforms-${PROJECT_VERSION}-web.zip)
set(_web_zip_folder ${PROJECT_BINARY_DIR}/packaging/web)
set(_web_zip_names)
foreach(file IN LISTS CALLFORMS_WEB_ZIP_FILES)
  cmake_path(GET file FILENAME name)
  list(APPEND _web_zip_names ${name})
endforeach()
file(MAKE_DIRECTORY ${_web_zip_folder})
add_custom_target(callforms_web_zip
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CALLFORMS_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CALLFORMS_WEB_ZIP_FILES} ${_web_zip_folder}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${_web_zip}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${_web_zip} --format=zip ${_web_zip_names}
  WORKING_DIRECTORY ${_web_zip_folder}
  DEPENDS callforms
  COMMENT "Writing ${_web_zip}"
  VERBATIM)
