# cmake -DGZIP=<gzip> -DFOLDER=<bundle> -DFILES=<names> -DLIMIT=<bytes> -P web_bundle_size.cmake
# Fails when the given files of the bundle, each gzipped at -9, add up to more than the
# limit; says what each adds either way.
set(total 0)
foreach(name IN LISTS FILES)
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
