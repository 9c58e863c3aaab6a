#pragma once

#include "classlib/ui/graphics.h"

namespace classlib {

// a * b / c in 64 bits, rounded half away from zero, as Win32's MulDiv.
int MulDiv(int a, int b, int c);

// The description's font height, laid out at designPpi, for a screen of screenPpi.
int ScaleFontHeight(int height, int screenPpi, int designPpi);

// A child's bounds, laid out for a text height of designTextHeight, for one of
// actualTextHeight; unchanged when the two agree.
TRect ScaleBounds(const TRect& bounds, int actualTextHeight, int designTextHeight);

}  // namespace classlib
