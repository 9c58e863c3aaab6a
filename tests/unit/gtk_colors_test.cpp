#include <gtest/gtest.h>

#include "classlib/gtk/colors.h"
#include "tests/support/css_colors.h"

namespace classlib::gtk {
namespace {

// A system colour is the theme's where one has the meaning, else Windows' default: none
// falls back to the window's background. TColor is 0x00BBGGRR; CSS wants red first.
TEST(GtkColors, ColoursAsCss) {
  using S = TSystemColor;
  const testing::TCssColorCase cases[] = {
      {0x00332211u, "#112233"},
      {0x00FF0000u, "#0000ff"},
      {SystemColor(S::BtnFace), "@theme_bg_color"},
      {SystemColor(S::BtnText), "@theme_fg_color"},
      {SystemColor(S::WindowText), "@theme_text_color"},
      {SystemColor(S::Highlight), "@theme_selected_bg_color"},
      {SystemColor(S::InfoBk), "#ffffe1"},
      {SystemColor(S::ActiveCaption), "#99b4d1"},
      {SystemColor(S::MenuBar), "#f0f0f0"},
  };
  testing::ExpectCssColors(&CssColor, cases);
}

}  // namespace
}  // namespace classlib::gtk
