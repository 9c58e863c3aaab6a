#include "classlib/gtk/colors.h"

#include <cstdio>

namespace classlib::gtk {

namespace {

// Win32 COLOR_* indices that the description can name.
constexpr int kColorWindow = 5;
constexpr int kColorWindowText = 8;
constexpr int kColorHighlight = 13;
constexpr int kColorHighlightText = 14;
constexpr int kColorBtnText = 18;

}  // namespace

std::string CssColor(TColor color) {
  if (IsSystemColor(color)) {
    switch (SystemColorIndex(color)) {
      case kColorWindow:
        return "@theme_base_color";
      case kColorWindowText:
        return "@theme_text_color";
      case kColorHighlight:
        return "@theme_selected_bg_color";
      case kColorHighlightText:
        return "@theme_selected_fg_color";
      case kColorBtnText:
        return "@theme_fg_color";
      default:
        return "@theme_bg_color";
    }
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", static_cast<unsigned>(color & 0xFF),
                static_cast<unsigned>((color >> 8) & 0xFF),
                static_cast<unsigned>((color >> 16) & 0xFF));
  return hex;
}

}  // namespace classlib::gtk
