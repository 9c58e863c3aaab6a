#pragma once

#include "classlib/core/graphics.h"

namespace classlib {

// a * b / c in 64 bits, rounded half away from zero, as Win32's MulDiv: -1 when c is 0
// or the result does not fit.
int MulDiv(int a, int b, int c);

// The description's font, laid out at designPpi, for a screen of screenPpi.
TFontParams ScaleFont(const TFontParams& design, int screenPpi, int designPpi);

// A child's design bounds, laid out for a text height of designTextHeight, for one of
// measuredTextHeight; unchanged when the two agree.
TRect ScaleBounds(const TRect& design, int measuredTextHeight, int designTextHeight);

}  // namespace classlib
