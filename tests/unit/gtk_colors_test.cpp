#include <gtest/gtest.h>

#include "classlib/gtk/colors.h"

namespace classlib::gtk {
namespace {

// TColor is 0x00BBGGRR; CSS wants red first.
TEST(GtkColors, AnRgbColourKeepsItsChannels) {
  EXPECT_EQ(CssColor(0x00332211u), "#112233");
  EXPECT_EQ(CssColor(0x000000FFu), "#ff0000");
  EXPECT_EQ(CssColor(0x00FF0000u), "#0000ff");
}

// The theme's colour where one has the meaning, Windows' default where none has: no
// system colour falls back to the window's background.
TEST(GtkColors, EverySystemColourHasAColourOfItsMeaning) {
  using S = TSystemColor;
  const struct {
    S Color;
    const char* Css;
  } cases[] = {
      {S::BtnFace, "@theme_bg_color"},
      {S::BtnText, "@theme_fg_color"},
      {S::Window, "@theme_base_color"},
      {S::WindowText, "@theme_text_color"},
      {S::Highlight, "@theme_selected_bg_color"},
      {S::HighlightText, "@theme_selected_fg_color"},
      {S::GrayText, "@insensitive_fg_color"},
      {S::WindowFrame, "@borders"},
      {S::InfoBk, "#ffffe1"},
      {S::ActiveCaption, "#99b4d1"},
      {S::HotLight, "#0066cc"},
      {S::MenuBar, "#f0f0f0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Color));
    EXPECT_EQ(CssColor(SystemColor(c.Color)), c.Css);
  }
}

}  // namespace
}  // namespace classlib::gtk
