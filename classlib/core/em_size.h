#pragma once

#include "classlib/core/graphics.h"

namespace classlib {

// A line's height in the toolkit's own layout, for the font at that em size in pixels.
using TLineMeasure = int (*)(const TFontParams& font, int emPixels);

// The font's em size in pixels, for a toolkit that sizes fonts by the em. A negative
// height is the character height, which is the em size; a positive one is the whole
// line, so a line is measured at that size and the em size scaled down by how much
// taller it came out.
int EmPixels(const TFontParams& font, TLineMeasure measureLine);

}  // namespace classlib
