#pragma once

#include "classlib/core/graphics.h"
#include "classlib/win32/handles.h"

namespace classlib::win32 {

// The font as the description gives it; its height is already in the screen's pixels.
TFontHandle CreateFontFor(const TFontParams& font);

// The height of a line of text in the font, as a control that uses it draws it.
int MeasureTextHeight(const TFontParams& font);

}  // namespace classlib::win32
