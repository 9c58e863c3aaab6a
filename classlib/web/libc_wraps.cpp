// Two functions of the C library that the program links with --wrap, for the wasm's size.
// Their one caller is the JSON library, and what it gets from them is the same.
// - snprintf: its one call names a control character in an error text ("<U+%.4X>"), so it
//   goes to the C library's integer-only formatter, without the float formatting. A float
//   conversion there would trap, not print.
// - strtod: the library reads a number with a fraction or an exponent, or past 64 bits,
//   only to see whether it is finite ("number overflow parsing ..."). The page's engine
//   reads it, correctly rounded as every engine does, in place of the C library's reader
//   and its 128-bit arithmetic (7.7 KB of the wasm gzipped). Only decimal forms are read;
//   the JSON library's tokens have no other.
#include <cstdarg>
#include <cstddef>

#include "classlib/web/page.h"

extern "C" int vsniprintf(char* s, std::size_t n, const char* format, va_list args);

extern "C" int __wrap_snprintf(char* s, std::size_t n, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int written = vsniprintf(s, n, format, args);
  va_end(args);
  return written;
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p) {
  while (IsDigit(*p)) ++p;
  return p;
}
}  // namespace

extern "C" double __wrap_strtod(const char* text, char** end) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const char* start = p;
  if (*p == '+' || *p == '-') ++p;
  const char* whole = p;
  p = SkipDigits(p);
  bool digits = p != whole;
  if (*p == '.') {
    const char* fraction = p + 1;
    p = SkipDigits(fraction);
    digits = digits || p != fraction;
  }
  if (!digits) {
    if (end != nullptr) *end = const_cast<char*>(text);
    return 0;
  }
  if (*p == 'e' || *p == 'E') {
    const char* exponent = p + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (IsDigit(*exponent)) p = SkipDigits(exponent);
  }
  if (end != nullptr) *end = const_cast<char*>(p);
  return classlib_page_number(start, static_cast<int>(p - start));
}
