/*
 * Sizes fonts by having the page measure a line set in their CSS form at a given em size.
 */
#include "classlib/web/font.h"

#include "classlib/core/em_size.h"
#include "classlib/web/css.h"
#include "classlib/web/page.h"

namespace classlib::web {

namespace {
int MeasureLine(const TFontParams& font, int emPixels) {
  // The temporary string lives only until this call returns.
  return classlib_page_line_height(CssFont(font, emPixels).c_str());
}
}  // namespace

int EmPixels(const TFontParams& font) { return classlib::EmPixels(font, &MeasureLine); }

int LineHeight(const TFontParams& font) { return MeasureLine(font, EmPixels(font)); }

}  // namespace classlib::web
