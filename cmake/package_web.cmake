# The web zip, dist/<project>-<version>-web.zip: the program's bundle folder with
# index.html at its root, as a user unpacks it into any folder a web server serves. A
# target of its own (no CPack), built by `make package`.

# What the zip holds, each file at its root under its own name: the bundle, a README, and
# its licences: ours, and the notices of the code the wasm and its loader hold. They are
# zipped from a folder of their own, so that the bundle folder stays what a visitor
# downloads (and what web_bundle_size weighs); a file added here may come from anywhere.
set(CALLFORMS_WEB_ZIP_FILES)
foreach(file IN LISTS CALLFORMS_WEB_BUNDLE_FILES CALLFORMS_WEB_ON_DEMAND_FILES)
  list(APPEND CALLFORMS_WEB_ZIP_FILES ${CALLFORMS_WEB_BUNDLE}/${file})
endforeach()
# Its README says how to serve the page, quoting the policy's headers.
set(_web_readme ${PROJECT_BINARY_DIR}/packaging/web-readme/README.txt)
set(_web_policy ${PROJECT_SOURCE_DIR}/forms/web_policy.json)
add_custom_command(
  OUTPUT ${_web_readme}
  COMMAND ${CMAKE_COMMAND} -DPOLICY=${_web_policy}
          -DTEMPLATE=${PROJECT_SOURCE_DIR}/packaging/README-web.txt.in
          -DPROJECT_VERSION=${PROJECT_VERSION} -DOUTPUT=${_web_readme}
          -P ${PROJECT_SOURCE_DIR}/cmake/web_zip_readme.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/README-web.txt.in ${_web_policy}
          ${PROJECT_SOURCE_DIR}/cmake/web_zip_readme.cmake
  COMMENT "Writing the web zip's README"
  VERBATIM)
list(APPEND CALLFORMS_WEB_ZIP_FILES ${_web_readme} ${PROJECT_SOURCE_DIR}/LICENSE
     ${PROJECT_SOURCE_DIR}/packaging/THIRD-PARTY-NOTICES.txt)

set(_web_zip ${CALLFORMS_DIST_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-web.zip)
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
  DEPENDS callforms ${_web_readme}
  COMMENT "Writing ${_web_zip}"
  VERBATIM)
