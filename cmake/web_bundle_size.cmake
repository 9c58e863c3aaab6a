# cmake -DGZIP=<gzip> -DFOLDER=<bundle> -DLIMIT=<bytes> [-DEXCLUDE=<regex>] -P web_bundle_size.cmake
# Fails when the bundle's files, each gzipped at -9, add up to more than the limit; says
# what each adds either way. EXCLUDE leaves out the files a browser does not fetch, such
# as the other engine's build.
file(GLOB files RELATIVE ${FOLDER} ${FOLDER}/*)
if(DEFINED EXCLUDE)
  list(FILTER files EXCLUDE REGEX "${EXCLUDE}")
endif()
list(SORT files)
set(total 0)
foreach(name IN LISTS files)
  execute_process(COMMAND ${GZIP} -9 -c ${FOLDER}/${name} OUTPUT_FILE ${FOLDER}.size.gz
                  COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE ${FOLDER}.size.gz size)
  math(EXPR total "${total} + ${size}")
  message(STATUS "${name}: ${size} bytes gzipped")
endforeach()
file(REMOVE ${FOLDER}.size.gz)
if(total GREATER LIMIT)
  message(FATAL_ERROR "${FOLDER}: ${total} bytes gzipped, over the limit of ${LIMIT}")
endif()
message(STATUS "${FOLDER}: ${total} bytes gzipped, limit ${LIMIT}")
