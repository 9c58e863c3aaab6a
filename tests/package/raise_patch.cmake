# Included as the last step of project() (CMAKE_PROJECT_callforms_INCLUDE): the same tree
# one patch version up, as the installer's upgrade case wants a newer package of it. The
# package suite includes it too, to name that package.
math(EXPR _patch "${PROJECT_VERSION_PATCH} + 1")
foreach(_prefix PROJECT callforms CMAKE_PROJECT)
  set(${_prefix}_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${_patch})
  set(${_prefix}_VERSION_PATCH ${_patch})
endforeach()
