#include <gtest/gtest.h>

#include "classlib/web/css.h"
#include "tests/support/css_colors.h"

namespace classlib::web {
namespace {

// A system colour is CSS's own where one has the meaning, so that the browser's colours
// (and forced colours) hold, else Windows' default: a text colour is never the face it
// stands on. TColor is 0x00BBGGRR; CSS wants red first.
TEST(WebCss, ColoursAsCss) {
  using S = TSystemColor;
  const testing::TCssColorCase cases[] = {
      {0x00332211u, "#112233"},
      {0x000000FFu, "#ff0000"},
      {0x00FF0000u, "#0000ff"},
      {SystemColor(S::BtnFace), "ButtonFace"},
      {SystemColor(S::BtnText), "ButtonText"},
      {SystemColor(S::WindowText), "CanvasText"},
      {SystemColor(S::HotLight), "LinkText"},
      {SystemColor(S::ScrollBar), "#c8c8c8"},
      {SystemColor(S::ActiveCaption), "#99b4d1"},
      {SystemColor(S::InfoBk), "#ffffe1"},
      {SystemColor(S::MenuBar), "#f0f0f0"},
  };
  testing::ExpectCssColors(&CssColor, cases);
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
