# callforms_npm_ci(TARGET SOURCE_DIR MODULES_DIR): a target that installs the packages
# pinned by SOURCE_DIR's package.json and package-lock.json into MODULES_DIR/node_modules,
# again whenever either file changes. No install script runs, so no package downloads a
# browser of its own.
find_program(CALLFORMS_NPM npm PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(callforms_npm_ci target source_dir modules)
  add_custom_command(
    OUTPUT ${modules}/node_modules/.package-lock.json
    COMMAND ${CMAKE_COMMAND} -E make_directory ${modules}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source_dir}/package.json
            ${source_dir}/package-lock.json ${modules}
    COMMAND ${CALLFORMS_NPM} ci --ignore-scripts --no-audit --no-fund --loglevel=error
    WORKING_DIRECTORY ${modules}
    DEPENDS ${source_dir}/package.json ${source_dir}/package-lock.json
    COMMENT "Installing ${target}'s packages from their lock file"
    VERBATIM)
  add_custom_target(${target} ${ARGN} DEPENDS ${modules}/node_modules/.package-lock.json)
endfunction()
