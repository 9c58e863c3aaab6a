#include <gtest/gtest.h>

#include "classlib/web/css.h"

namespace classlib::web {
namespace {

// TColor is 0x00BBGGRR; CSS wants red first.
TEST(WebCss, RgbColoursKeepTheirChannels) {
  EXPECT_EQ(CssColor(0x00332211u), "#112233");
  EXPECT_EQ(CssColor(0x000000FFu), "#ff0000");
  EXPECT_EQ(CssColor(0x00FF0000u), "#0000ff");
}

// CSS's own system colour where one has the meaning, so that the browser's colours (and
// forced colours) hold; Windows' default where none has. A text colour is never the face
// it stands on.
TEST(WebCss, EverySystemColourHasAColourOfItsMeaning) {
  using S = TSystemColor;
  const struct {
    S Color;
    const char* Css;
  } cases[] = {
      {S::BtnFace, "ButtonFace"},
      {S::BtnText, "ButtonText"},
      {S::Window, "Canvas"},
      {S::WindowText, "CanvasText"},
      {S::MenuText, "CanvasText"},
      {S::Highlight, "Highlight"},
      {S::HighlightText, "HighlightText"},
      {S::GrayText, "GrayText"},
      {S::HotLight, "LinkText"},
      {S::ScrollBar, "#c8c8c8"},
      {S::ActiveCaption, "#99b4d1"},
      {S::InfoBk, "#ffffe1"},
      {S::InfoText, "#000000"},
      {S::BtnShadow, "#a0a0a0"},
      {S::MenuBar, "#f0f0f0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Color));
    EXPECT_EQ(CssColor(SystemColor(c.Color)), c.Css);
  }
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
