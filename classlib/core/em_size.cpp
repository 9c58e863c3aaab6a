/*
 * Turns a font's height into an em size: height 16 whose line measures 20 gives 256 / 20 = 12.8,
 * so 13.
 */
#include "classlib/core/em_size.h"

#include <cmath>

namespace classlib {

int EmPixels(const TFontParams& font, TLineMeasure measureLine) {
  if (font.Height <= 0) return -font.Height;
  const int line = measureLine(font, font.Height);
  if (line <= 0) return font.Height;
  return static_cast<int>(std::lround(static_cast<double>(font.Height) * font.Height / line));
}

}  // namespace classlib
