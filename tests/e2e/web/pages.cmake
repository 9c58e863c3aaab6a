# The browser suite's pages, each a bundle folder with both engines' builds
# (cmake/program_web.cmake): the program once more as its checked build, and each failure variant from the list every
# suite builds. They are built with run-time assertions, which trap a wait in a function
# that ASYNCIFY left uninstrumented, so that their error paths check that list too; the
# program itself is tested as shipped, and once more as its checked build. The suite's
# --bundle arguments (CALLFORMS_WEB_SUITE_BUNDLES) name each page's folder.
callforms_add_web_page(callforms_checked DESCRIPTION ${CALLFORMS_FORM_DESCRIPTION} CHECKED)
set(CALLFORMS_WEB_SUITE_PAGES callforms_checked)
set(CALLFORMS_WEB_SUITE_BUNDLES --bundle checked=${PROJECT_BINARY_DIR}/callforms_checked)
foreach(variant IN LISTS CALLFORMS_START_FAILURES ITEMS throwing-button btntext-captions)
  string(MAKE_C_IDENTIFIER ${variant} id)
  callforms_add_web_page(e2e_web_${id} DESCRIPTION ${CALLFORMS_VARIANT_${id}_DESCRIPTION} CHECKED
                         SOURCES ${CALLFORMS_VARIANT_${id}_SOURCES})
  list(APPEND CALLFORMS_WEB_SUITE_PAGES e2e_web_${id})
  list(APPEND CALLFORMS_WEB_SUITE_BUNDLES --bundle ${variant}=${PROJECT_BINARY_DIR}/e2e_web_${id})
endforeach()
