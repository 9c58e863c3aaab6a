#include "classlib/gtk/colors.h"

namespace classlib::gtk {

namespace {

// The theme's named colour of the same meaning, or null where the theme has none and
// Windows' default stands in: the public colours of GTK's own themes (Adwaita,
// HighContrast), which other themes define too.
const char* ThemeColor(TSystemColor color) {
  using S = TSystemColor;
  switch (color) {
    case S::Window:
      return "@theme_base_color";
    case S::WindowText:
      return "@theme_text_color";
    case S::WindowFrame:
      return "@borders";
    case S::Highlight:
    case S::MenuHighlight:
      return "@theme_selected_bg_color";
    case S::HighlightText:
      return "@theme_selected_fg_color";
    case S::BtnFace:
      return "@theme_bg_color";
    case S::BtnText:
      return "@theme_fg_color";
    case S::GrayText:
      return "@insensitive_fg_color";
    case S::ScrollBar:
    case S::Background:
    case S::ActiveCaption:
    case S::InactiveCaption:
    case S::Menu:
    case S::MenuText:
    case S::CaptionText:
    case S::ActiveBorder:
    case S::InactiveBorder:
    case S::AppWorkspace:
    case S::BtnShadow:
    case S::InactiveCaptionText:
    case S::BtnHighlight:
    case S::DarkShadow3D:
    case S::Light3D:
    case S::InfoText:
    case S::InfoBk:
    case S::HotLight:
    case S::GradientActiveCaption:
    case S::GradientInactiveCaption:
    case S::MenuBar:
      break;
  }
  return nullptr;
}

}  // namespace

std::string CssColor(TColor color) { return classlib::CssColor(color, &ThemeColor); }

}  // namespace classlib::gtk
