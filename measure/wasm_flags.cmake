# The flags of every wasm object and link that times the call forms, whatever the tree's
# own. The page's tree builds every object with link-time optimisation, and in wasm's own
# exceptions unless a target asks for JavaScript's (cmake/web_toolchain.cmake). Here
# nothing is optimised across objects, so that no target inlines into the step that calls
# it: that is taken out of the including folder's flags. So is the page's -Oz, whose
# shrinking em++ keeps through a later -O (it would also shrink the link): the forms are
# compiled at -O3 in every tree.
foreach(flags CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS)
  string(REGEX REPLACE "(^| )-flto( |$)" " " ${flags} "${${flags}}")
endforeach()
string(TOUPPER "${CMAKE_BUILD_TYPE}" _config)
set(CMAKE_CXX_FLAGS_${_config} "-O3 -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_${_config} "")
# Linked at -O1, which leaves out binaryen's whole-module optimiser: at -O2 and above it
# inlines the small targets across objects.
set(CALLFORMS_MEASURE_LINK_LEVEL -O1)
