#include "classlib/win32/colors.h"

namespace classlib::win32 {

// A system colour's index is its COLOR_* value. An RGB TColor is laid out as a COLORREF
// (0x00BBGGRR), so it is passed as it is.
TBackgroundBrush::TBackgroundBrush(TColor color) {
  if (const std::optional<TSystemColor> system = SystemColorOf(color)) {
    FBrush = GetSysColorBrush(static_cast<int>(*system));
    return;
  }
  FOwn.reset(CreateSolidBrush(static_cast<COLORREF>(color)));
  FBrush = FOwn.get();
}

}  // namespace classlib::win32
