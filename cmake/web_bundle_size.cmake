# cmake -DGZIP=<gzip> -DFOLDER=<bundle> -DFILES=<names> -DLIMIT=<bytes> -P web_bundle_size.cmake
# Fails when the given files of the bundle, each gzipped at -9, add up to more than the
# limit; says what each adds either way.

# A scratch file of each file list's own, as the engines' pages are weighed side by side.
string(MD5 list "${FILES}")
set(scratch ${FOLDER}.${list}.gz)
set(total 0)
foreach(name IN LISTS FILES)
  execute_process(COMMAND ${GZIP} -9 -c ${FOLDER}/${name} OUTPUT_FILE ${scratch}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE ${scratch} size)
  math(EXPR total "${total} + ${size}")
  message(STATUS "${name}: ${size} bytes gzipped")
endforeach()
file(REMOVE ${scratch})
if(total GREATER LIMIT)
  message(FATAL_ERROR "${FOLDER}: ${total} bytes gzipped, over the limit of ${LIMIT}")
endif()
message(STATUS "${FOLDER}: ${total} bytes gzipped, limit ${LIMIT}")
