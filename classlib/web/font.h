#pragma once

#include "classlib/core/graphics.h"

namespace classlib::web {

// The font's em size in CSS pixels, by the rule of core/em_size.h.
int EmPixels(const TFontParams& font);

// The height of one line in that font, as the page lays it out.
int LineHeight(const TFontParams& font);

}  // namespace classlib::web
