#include <gtest/gtest.h>

#include "classlib/gtk/colors.h"

namespace classlib::gtk {
namespace {

// TColor is 0x00BBGGRR; CSS wants red first.
TEST(GtkColors, AnRgbColourKeepsItsChannels) {
  EXPECT_EQ(CssColor(0x00332211u), "#112233");
  EXPECT_EQ(CssColor(0x000000FFu), "#ff0000");
  EXPECT_EQ(CssColor(0x00FF0000u), "#0000ff");
  EXPECT_EQ(CssColor(clBtnFace), "@theme_bg_color");
  EXPECT_EQ(CssColor(clWindowText), "@theme_text_color");
}

}  // namespace
}  // namespace classlib::gtk
