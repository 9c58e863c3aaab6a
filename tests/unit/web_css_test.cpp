#include <gtest/gtest.h>

#include "classlib/web/css.h"

namespace classlib::web {
namespace {

// TColor is 0x00BBGGRR; CSS wants red first. System colours are fixed, not the browser's.
TEST(WebCss, ColoursAsCss) {
  EXPECT_EQ(CssColor(0x00332211u), "#112233");
  EXPECT_EQ(CssColor(0x000000FFu), "#ff0000");
  EXPECT_EQ(CssColor(clBtnFace), "#f0f0f0");
  EXPECT_EQ(CssColor(clWindowText), "#000000");
}

TEST(WebCss, FontShorthandQuotesTheFamilyAndFallsBackToSansSerif) {
  TFontParams font;
  EXPECT_EQ(CssFont(font, 10), "10px \"MS Sans Serif\", sans-serif");
  font.Style = fsBold | fsItalic | fsUnderline;
  EXPECT_EQ(CssFont(font, 12), "italic bold 12px \"MS Sans Serif\", sans-serif");
  EXPECT_EQ(CssDecoration(font), "underline");
  EXPECT_EQ(CssDecoration(TFontParams{}), "none");
  // A description's family cannot end the string and add declarations of its own.
  font = TFontParams{};
  font.Name = "a\"; color: red\\";
  EXPECT_EQ(CssFont(font, 9), "9px \"a\\\"; color: red\\\\\", sans-serif");
}

}  // namespace
}  // namespace classlib::web
