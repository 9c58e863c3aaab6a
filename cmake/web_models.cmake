# The ASYNCIFY build's libraries: the same libraries as the JSPI build's, declared once in
# their own folders, and made once more here under JavaScript's exceptions
# (cmake/web_toolchain.cmake), as <library>_js_eh beside <library>.
#
# callforms_js_exceptions(<target>): <target> is compiled and linked with JavaScript's
# exceptions, and every library of the project it links, directly or not, is replaced by
# that library's _js_eh twin, made here the first time one is asked for.
function(callforms_js_exceptions target)
  set_property(TARGET ${target} PROPERTY CALLFORMS_EXCEPTIONS js)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    if(NOT libraries)
      continue()
    endif()
    set(mapped)
    foreach(library IN LISTS libraries)
      # A static library's private libraries are its users' too, as $<LINK_ONLY:...>.
      if(library MATCHES "^\\$<LINK_ONLY:(.+)>$")
        _callforms_js_eh_twin(${CMAKE_MATCH_1} twin)
        list(APPEND mapped "$<LINK_ONLY:${twin}>")
      else()
        _callforms_js_eh_twin(${library} twin)
        list(APPEND mapped ${twin})
      endif()
    endforeach()
    set_property(TARGET ${target} PROPERTY ${property} "${mapped}")
  endforeach()
endfunction()

# _callforms_js_eh_twin(<library> <out>): <out> is the name <target> links instead of
# <library>: its _js_eh twin where it is a compiled library of the project, else itself
# (an interface of options or headers, which holds no object).
function(_callforms_js_eh_twin library out)
  set(${out} ${library} PARENT_SCOPE)
  if(NOT TARGET ${library})
    return()
  endif()
  get_target_property(type ${library} TYPE)
  get_target_property(imported ${library} IMPORTED)
  if(imported OR NOT type MATCHES "^(STATIC|OBJECT)_LIBRARY$")
    return()
  endif()
  set(twin ${library}_js_eh)
  set(${out} ${twin} PARENT_SCOPE)
  if(TARGET ${twin})
    return()
  endif()
  string(REPLACE "_LIBRARY" "" type ${type})
  get_target_property(dir ${library} SOURCE_DIR)
  get_target_property(sources ${library} SOURCES)
  list(TRANSFORM sources PREPEND ${dir}/ REGEX "^[^/$]")
  add_library(${twin} ${type} EXCLUDE_FROM_ALL ${sources})
  foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES
                   INTERPROCEDURAL_OPTIMIZATION
                   INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS
                   INTERFACE_COMPILE_OPTIONS INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS)
    get_target_property(value ${library} ${property})
    if(value)
      set_property(TARGET ${twin} PROPERTY ${property} "${value}")
    else()
      set_property(TARGET ${twin} PROPERTY ${property})
    endif()
  endforeach()
  callforms_js_exceptions(${twin})
endfunction()
