#include "classlib/gtk/colors.h"

namespace classlib::gtk {

namespace {

using S = TSystemColor;

// The theme's named colours of a system colour's meaning, from the public colours of
// GTK's own themes (Adwaita, HighContrast), which other themes define too. Windows'
// default stands in for the rest.
constexpr TSystemColorName kThemeColors[] = {
    {S::Window, "@theme_base_color"},
    {S::WindowText, "@theme_text_color"},
    {S::WindowFrame, "@borders"},
    {S::Highlight, "@theme_selected_bg_color"},
    {S::MenuHighlight, "@theme_selected_bg_color"},
    {S::HighlightText, "@theme_selected_fg_color"},
    {S::BtnFace, "@theme_bg_color"},
    {S::BtnText, "@theme_fg_color"},
    {S::GrayText, "@insensitive_fg_color"},
};

}  // namespace

std::string CssColor(TColor color) { return classlib::CssColor(color, kThemeColors); }

}  // namespace classlib::gtk
