// The program's one snprintf call is the JSON library's, which names a control character
// in its error text ("<U+%.4X>"). The program links with --wrap=snprintf, so that the call
// goes to the C library's integer-only formatter and the wasm leaves out the float
// formatting that snprintf pulls in. A float conversion there would trap, not print.
#include <cstdarg>
#include <cstddef>

extern "C" int vsniprintf(char* s, std::size_t n, const char* format, va_list args);

extern "C" int __wrap_snprintf(char* s, std::size_t n, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int written = vsniprintf(s, n, format, args);
  va_end(args);
  return written;
}
