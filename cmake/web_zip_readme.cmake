# cmake -DNODE=<node> -DSERVER=<serve-web.mjs> -DTEMPLATE=<README-web.txt.in>
#       -DPROJECT_VERSION=<version> -DOUTPUT=<file> -P web_zip_readme.cmake
# The web zip's README, with the headers that the local server sends quoted from the
# server itself, so that the policy stays written once.
# Named in the environment: a first argument would look to the server like its own start.
set(ENV{CALLFORMS_SERVER} ${SERVER})
execute_process(
  COMMAND ${NODE} --input-type=module -e
          "const { pathToFileURL } = await import('node:url');
const { POLICY_HEADERS } = await import(pathToFileURL(process.env.CALLFORMS_SERVER));
for (const [name, value] of Object.entries(POLICY_HEADERS)) console.log(`      \${name}: \${value}`);"
  OUTPUT_VARIABLE CALLFORMS_WEB_POLICY_LINES OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY NEWLINE_STYLE LF)
