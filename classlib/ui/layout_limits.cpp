/*
 * Stops geometry outside the layout limits by throwing EReadError, so a caller goes on only with
 * values in range. Numbers are tested as they are read, and font heights and rectangles again
 * after scaling, which can carry an allowed value past its limit.
 */
#include "classlib/ui/layout_limits.h"

#include "classlib/core/exceptions.h"
#include "classlib/core/property_value.h"

namespace classlib {

namespace {

bool InRange(int n, int min, int max) { return n >= min && n <= max; }

String Range(int min, int max) { return "(" + IntToStr(min) + " to " + IntToStr(max) + ")"; }

}  // namespace

int CheckRange(int n, int min, int max) {
  if (!InRange(n, min, max)) throw EReadError(IntToStr(n) + " is out of range " + Range(min, max));
  return n;
}

int ReadInteger(const TPropertyValue& value, int min, int max) {
  return CheckRange(value.AsInteger(), min, max);
}

void CheckScaledFontHeight(int height) {
  // Both signs are accepted and the ends count as inside: -1024 and 1024 pass, 1025 throws.
  if (!InRange(height, -kMaxFontHeight, kMaxFontHeight)) {
    throw EReadError(IntToStr(height) + " once scaled to the screen, out of range " +
                     Range(-kMaxFontHeight, kMaxFontHeight));
  }
}

void CheckBounds(const TRect& r) {
  // Positions may be negative but extents may not: a Width of 0 passes, -1 throws.
  if (!InRange(r.Left, -kMaxPosition, kMaxPosition) ||
      !InRange(r.Top, -kMaxPosition, kMaxPosition) || !InRange(r.Width, 0, kMaxExtent) ||
      !InRange(r.Height, 0, kMaxExtent)) {
    throw EReadError("once scaled to the font, " + IntToStr(r.Width) + " x " + IntToStr(r.Height) +
                     " at (" + IntToStr(r.Left) + ", " + IntToStr(r.Top) + ") is out of range");
  }
}

}  // namespace classlib
