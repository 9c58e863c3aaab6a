# The page's text tools (tools/page: markdown-it and esbuild), installed from their lock
# file. CALLFORMS_PAGE_MAKE runs tools/page/make.mjs with them.
include(${PROJECT_SOURCE_DIR}/cmake/npm_ci.cmake)
callforms_npm_ci(callforms_page_tools ${PROJECT_SOURCE_DIR}/tools/page ${PROJECT_BINARY_DIR}/page-tools)
set(CALLFORMS_PAGE_MODULES ${PROJECT_BINARY_DIR}/page-tools/node_modules)
set(CALLFORMS_PAGE_MAKE ${CMAKE_COMMAND} -E env CALLFORMS_PAGE_MODULES=${CALLFORMS_PAGE_MODULES}
    ${CALLFORMS_NODE} ${PROJECT_SOURCE_DIR}/tools/page/make.mjs)
set(CALLFORMS_PAGE_MAKE_DEPENDS ${CALLFORMS_PAGE_MODULES}/.package-lock.json
    ${PROJECT_SOURCE_DIR}/tools/page/make.mjs ${PROJECT_SOURCE_DIR}/tools/page/text.mjs)
