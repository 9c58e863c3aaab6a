#include "classlib/win32/colors.h"

namespace classlib::win32 {

// An RGB TColor is laid out as a COLORREF (0x00BBGGRR), so it is passed as it is.
TBackgroundBrush::TBackgroundBrush(TColor color) {
  if (IsSystemColor(color)) {
    FBrush = GetSysColorBrush(SystemColorIndex(color));
    return;
  }
  FOwn.reset(CreateSolidBrush(static_cast<COLORREF>(color)));
  FBrush = FOwn.get();
}

}  // namespace classlib::win32
