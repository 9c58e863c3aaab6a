# cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P check_layers.cmake
# Fails when a file includes a layer it must not see. Dependencies point one way:
#   app -> forms -> callees -> classlib/ui -> classlib/core
#   measure -> forms
# measure/ is the call forms that the page's legend times, beside app: nothing of the
# program sees it. Only its Worker's entry and its timing loop's clock see emscripten.
# classlib/platform.h (the seam) sees classlib/core only, and only ui's sources (not its
# headers) see it, so that nothing above ui reaches TPlatform. A backend sees classlib/core,
# the seam, its own folder and its toolkit; nothing else sees a toolkit's headers.
#
# The scripts follow the same rule: a script of a layer imports (import ... from, import(),
# require()) only what that layer may include, and a backend's scripts name nothing of a
# program: no legend, zip or make target. Nothing of a layer includes or imports from
# bench/, which only measures: no layer may see it.

# Included by the build instead: callforms_takes_nothing_from_bench(<target>...) fails the
# configure when one of the targets, or a library that it links, directly or not, is made
# in bench/ or from a file there (a source, a link option's file such as a --pre-js, a
# link dependency). What the page ships comes from product folders; bench/ only measures.
if(NOT CMAKE_SCRIPT_MODE_FILE)
  function(callforms_takes_nothing_from_bench)
    set(bench ${PROJECT_SOURCE_DIR}/bench/)
    set(queue ${ARGN})
    set(seen "")
    set(failures "")
    while(queue)
      list(POP_FRONT queue target)
      if(target MATCHES "^\\$<LINK_ONLY:(.+)>$")
        set(target ${CMAKE_MATCH_1})
      endif()
      list(FIND seen "${target}" at)
      if(NOT TARGET ${target} OR NOT at EQUAL -1)
        continue()
      endif()
      list(APPEND seen ${target})
      get_target_property(imported ${target} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(dir ${target} SOURCE_DIR)
      string(FIND "${dir}/" "${bench}" at)
      if(at EQUAL 0)
        list(APPEND failures "${target} is made in ${dir}")
      endif()
      foreach(property SOURCES INTERFACE_SOURCES LINK_OPTIONS INTERFACE_LINK_OPTIONS
                       LINK_DEPENDS)
        get_target_property(values ${target} ${property})
        if(NOT values)
          continue()
        endif()
        foreach(value IN LISTS values)
          if(NOT value MATCHES "^(-|SHELL:|\\$<)" AND NOT IS_ABSOLUTE "${value}")
            set(value ${dir}/${value})
          endif()
          string(FIND "${value}" "${bench}" at)
          if(NOT at EQUAL -1)
            list(APPEND failures "${target} takes ${value}")
          endif()
        endforeach()
      endforeach()
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(libraries ${target} ${property})
        if(libraries)
          list(APPEND queue ${libraries})
        endif()
      endforeach()
    endwhile()
    if(NOT failures STREQUAL "")
      list(JOIN failures "\n  " text)
      message(FATAL_ERROR "The page is built from bench/:\n  ${text}")
    endif()
  endfunction()
  return()
endif()

set(layers core seam ui win32 gtk web callees forms measure app)
set(core_dir "classlib/core/")
set(seam_dir "classlib/platform.h")
set(ui_dir "classlib/ui/")
set(win32_dir "classlib/win32/")
set(gtk_dir "classlib/gtk/")
set(web_dir "classlib/web/")
set(callees_dir "callees/")
set(forms_dir "forms/")
set(measure_dir "measure/")
set(app_dir "app/")

set(core_may "classlib/core/")
set(seam_may "classlib/core/")
set(ui_may "classlib/core/;classlib/ui/")
set(ui_sources_may "classlib/platform.h")
set(win32_may "classlib/core/;classlib/platform.h;classlib/win32/")
set(gtk_may "classlib/core/;classlib/platform.h;classlib/gtk/")
set(web_may "classlib/core/;classlib/platform.h;classlib/web/")
set(callees_may "classlib/core/;classlib/ui/;callees/")
set(forms_may "classlib/core/;classlib/ui/;callees/;forms/")
set(measure_may "classlib/core/;classlib/ui/;callees/;forms/;measure/")
set(app_may "classlib/core/;classlib/ui/;callees/;forms/;app/")

set(win32_toolkit "^(windows|winuser|wingdi|winbase|windef|commctrl)\\.h$")
set(gtk_toolkit "^(gtk|gdk|gdk-pixbuf|gio|glib|glib-object|pango|cairo|X11)[/.]")
set(web_toolkit "^(emscripten|emscripten/.*)\\.h$")
# Besides the web backend: the page's measuring Worker, and the clock of its timing loop.
set(web_toolkit_files "measure/page_worker.cpp;measure/timing.cpp")

# The layer whose folder holds a file, or "".
function(layer_of file out)
  foreach(l IN LISTS layers)
    string(FIND "${file}" "${${l}_dir}" at)
    if(at EQUAL 0)
      set(${out} ${l} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# Whether a path starts with one of the prefixes a layer may see.
function(starts_with_one_of path prefixes out)
  foreach(prefix IN LISTS prefixes)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

set(failures "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/classlib/*.h ${SOURCE_DIR}/classlib/*.cpp
     ${SOURCE_DIR}/callees/*.h ${SOURCE_DIR}/callees/*.cpp
     ${SOURCE_DIR}/forms/*.h ${SOURCE_DIR}/forms/*.cpp
     ${SOURCE_DIR}/measure/*.h ${SOURCE_DIR}/measure/*.cpp
     ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
foreach(file IN LISTS files)
  layer_of("${file}" layer)
  if(layer STREQUAL "")
    list(APPEND failures "${file}: in no layer")
    continue()
  endif()
  set(may ${${layer}_may})
  if(layer STREQUAL "ui" AND file MATCHES "\\.cpp$")
    list(APPEND may ${ui_sources_may})
  endif()

  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target ${CMAKE_MATCH_1})
      starts_with_one_of("${target}" "${may}" allowed)
      if(NOT allowed)
        list(APPEND failures "${file}: ${layer} must not include \"${target}\"")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(target ${CMAKE_MATCH_1})
      foreach(toolkit win32 gtk web)
        list(FIND ${toolkit}_toolkit_files "${file}" excepted)
        if(target MATCHES "${${toolkit}_toolkit}" AND NOT layer STREQUAL toolkit
           AND excepted EQUAL -1)
          list(APPEND failures "${file}: only the ${toolkit} backend includes <${target}>")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

# The scripts. A plain script (classlib/web's) has no imports, and so only its words.
file(GLOB_RECURSE scripts RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/classlib/*.js ${SOURCE_DIR}/classlib/*.mjs
     ${SOURCE_DIR}/callees/*.js ${SOURCE_DIR}/callees/*.mjs
     ${SOURCE_DIR}/forms/*.js ${SOURCE_DIR}/forms/*.mjs
     ${SOURCE_DIR}/measure/*.js ${SOURCE_DIR}/measure/*.mjs
     ${SOURCE_DIR}/app/*.js ${SOURCE_DIR}/app/*.mjs)
set(import_forms "(^|[^A-Za-z0-9_$.])(import[ \t\n]*(\\(|[^;'\"]*from[ \t]*|)|require[ \t]*\\()['\"]([^'\"]+)['\"]")
set(program_words "legend|[^a-z]zip[^a-z]|make [a-z-]+")
foreach(file IN LISTS scripts)
  layer_of("${file}" layer)
  if(layer STREQUAL "")
    list(APPEND failures "${file}: in no layer")
    continue()
  endif()
  file(READ ${SOURCE_DIR}/${file} text)
  string(REGEX MATCHALL "${import_forms}" imports "${text}")
  cmake_path(GET file PARENT_PATH dir)
  foreach(import IN LISTS imports)
    string(REGEX MATCH "['\"]([^'\"]+)['\"]$" quoted "${import}")
    set(target ${CMAKE_MATCH_1})
    if(NOT target MATCHES "^\\.")
      continue()  # node's own modules and packages: no layer of ours
    endif()
    cmake_path(APPEND dir ${target} OUTPUT_VARIABLE resolved)
    cmake_path(NORMAL_PATH resolved)
    starts_with_one_of("${resolved}" "${${layer}_may}" allowed)
    if(NOT allowed)
      list(APPEND failures "${file}: ${layer} must not import \"${target}\"")
    endif()
  endforeach()
  if(layer MATCHES "^(win32|gtk|web)$")
    string(TOLOWER "${text}" lower)
    string(REGEX MATCH "${program_words}" word "${lower}")
    if(NOT word STREQUAL "")
      string(STRIP "${word}" word)
      list(APPEND failures "${file}: the ${layer} backend names a program's own \"${word}\"")
    endif()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Layering broken:\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
