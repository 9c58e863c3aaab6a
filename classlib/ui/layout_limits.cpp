#include "classlib/ui/layout_limits.h"

#include "classlib/core/exceptions.h"
#include "classlib/core/property_value.h"

namespace classlib {

namespace {

String Range(int min, int max) { return "(" + IntToStr(min) + " to " + IntToStr(max) + ")"; }

}  // namespace

int ReadInteger(const TPropertyValue& value, int min, int max) {
  const int n = value.AsInteger();
  if (n < min || n > max) throw EReadError(IntToStr(n) + " is out of range " + Range(min, max));
  return n;
}

void CheckBounds(const TRect& r) {
  const auto within = [](int n, int min, int max) { return n >= min && n <= max; };
  if (!within(r.Left, -kMaxPosition, kMaxPosition) || !within(r.Top, -kMaxPosition, kMaxPosition) ||
      !within(r.Width, 0, kMaxExtent) || !within(r.Height, 0, kMaxExtent)) {
    throw EReadError("once scaled to the font, " + IntToStr(r.Width) + " x " + IntToStr(r.Height) +
                     " at (" + IntToStr(r.Left) + ", " + IntToStr(r.Top) + ") is out of range");
  }
}

}  // namespace classlib
