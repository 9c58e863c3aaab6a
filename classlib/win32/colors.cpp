#include "classlib/win32/colors.h"

namespace classlib::win32 {

// A system colour's index is its COLOR_* value, one of the table's (the reader takes no
// other). An RGB TColor is laid out as a COLORREF (0x00BBGGRR), so it is passed as it is.
TBackgroundBrush::TBackgroundBrush(TColor color) {
  if (IsSystemColor(color)) {
    FBrush = GetSysColorBrush(static_cast<int>(color & ~clSystemColor));
    return;
  }
  FOwn.reset(CreateSolidBrush(static_cast<COLORREF>(color)));
  FBrush = FOwn.get();
}

}  // namespace classlib::win32
