#pragma once

#include "classlib/core/graphics.h"

namespace classlib {

struct TPropertyValue;

// What a description may give for a form's geometry. Every rectangle, as read and as
// scaled, stays well inside the 16-bit range that X11 and GDI take (and a window of the
// largest size still fits an X server's memory), and every product in the scaling fits.
inline constexpr int kMaxPosition = 8192;       // Left and Top, either sign
inline constexpr int kMaxExtent = 8192;         // Width and Height, from 0
inline constexpr int kMaxFontHeight = 1024;     // Font.Height, either sign, read and scaled
inline constexpr int kMaxPixelsPerInch = 4800;  // from 1
inline constexpr int kMaxTextHeight = 2048;     // from 1
inline constexpr int kMaxCharset = 255;         // from 0, a Win32 charset byte

// n, or EReadError saying that it lies outside [min, max].
int CheckRange(int n, int min, int max);
// The integer, checked as CheckRange does.
int ReadInteger(const TPropertyValue& value, int min, int max);

// Each raises EReadError (without the place) when a value scaled for the screen leaves
// the limits above.
void CheckScaledFontHeight(int height);
void CheckBounds(const TRect& bounds);

}  // namespace classlib
