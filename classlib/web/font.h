#pragma once

#include "classlib/core/graphics.h"

namespace classlib::web {

// The font's em size in CSS pixels. A negative height is the character height, which
// is the em size; a positive one is the whole line, so the em size is found by
// measuring.
int EmPixels(const TFontParams& font);

// The height of one line in that font, as the page lays it out.
int LineHeight(const TFontParams& font);

}  // namespace classlib::web
