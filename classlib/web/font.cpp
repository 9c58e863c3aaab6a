#include "classlib/web/font.h"

#include <cmath>

#include "classlib/web/css.h"
#include "classlib/web/page.h"

namespace classlib::web {

namespace {
int MeasureLine(const TFontParams& font, int emPixels) {
  return callforms_page_line_height(CssFont(font, emPixels).c_str());
}
}  // namespace

int EmPixels(const TFontParams& font) {
  if (font.Height <= 0) return -font.Height;
  const int line = MeasureLine(font, font.Height);
  if (line <= 0) return font.Height;
  return static_cast<int>(std::lround(static_cast<double>(font.Height) * font.Height / line));
}

int LineHeight(const TFontParams& font) { return MeasureLine(font, EmPixels(font)); }

}  // namespace classlib::web
