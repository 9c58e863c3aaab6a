# The browsers where browsers.json says Debian puts them, which the browser suite and the
# speech cases start from that file: a build that needs one stops at once without it.
file(READ ${CMAKE_CURRENT_LIST_DIR}/browsers.json CALLFORMS_BROWSERS_JSON)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/browsers.json)

function(callforms_require_browsers)
  foreach(name IN LISTS ARGN)
    string(JSON path GET "${CALLFORMS_BROWSERS_JSON}" ${name} path)
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${name} is not at ${path}, where tools/browser/browsers.json says Debian puts it")
    endif()
    string(JSON driver ERROR_VARIABLE none GET "${CALLFORMS_BROWSERS_JSON}" ${name} driver)
    if(NOT none)
      find_program(CALLFORMS_DRIVER_${name} ${driver} NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    endif()
  endforeach()
endfunction()
