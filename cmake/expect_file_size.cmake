# cmake -DFILE=<path> -DLIMIT=<bytes> -P expect_file_size.cmake: fails when the file is
# larger than the limit, and says how large it is either way.
file(SIZE ${FILE} size)
math(EXPR kib "${size} / 1024")
if(size GREATER LIMIT)
  message(FATAL_ERROR "${FILE}: ${size} bytes (${kib} KiB), over the limit of ${LIMIT}")
endif()
message(STATUS "${FILE}: ${size} bytes (${kib} KiB), limit ${LIMIT}")
