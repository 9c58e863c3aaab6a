#include <gtest/gtest.h>

#include <utility>

#include "classlib/win32/colors.h"

namespace classlib::win32 {
namespace {

COLORREF BrushColor(const TBackgroundBrush& brush) {
  LOGBRUSH info{};
  EXPECT_EQ(GetObjectW(brush.Get(), sizeof info, &info), static_cast<int>(sizeof info));
  return info.lbColor;
}

// TColor is 0x00BBGGRR: the brush must get red from its low byte.
TEST(Win32Colors, AnRgbColourKeepsItsChannels) {
  const COLORREF c = BrushColor(TBackgroundBrush(0x00332211u));
  EXPECT_EQ(GetRValue(c), 0x11);
  EXPECT_EQ(GetGValue(c), 0x22);
  EXPECT_EQ(GetBValue(c), 0x33);
}

// The class library's names for the system colours stand for Win32's own indices.
TEST(Win32Colors, TheSystemColoursAreWin32sIndices) {
  using S = TSystemColor;
  const std::pair<S, int> names[] = {
      {S::ScrollBar, COLOR_SCROLLBAR},
      {S::Background, COLOR_BACKGROUND},
      {S::ActiveCaption, COLOR_ACTIVECAPTION},
      {S::InactiveCaption, COLOR_INACTIVECAPTION},
      {S::Menu, COLOR_MENU},
      {S::Window, COLOR_WINDOW},
      {S::WindowFrame, COLOR_WINDOWFRAME},
      {S::MenuText, COLOR_MENUTEXT},
      {S::WindowText, COLOR_WINDOWTEXT},
      {S::CaptionText, COLOR_CAPTIONTEXT},
      {S::ActiveBorder, COLOR_ACTIVEBORDER},
      {S::InactiveBorder, COLOR_INACTIVEBORDER},
      {S::AppWorkspace, COLOR_APPWORKSPACE},
      {S::Highlight, COLOR_HIGHLIGHT},
      {S::HighlightText, COLOR_HIGHLIGHTTEXT},
      {S::BtnFace, COLOR_BTNFACE},
      {S::BtnShadow, COLOR_BTNSHADOW},
      {S::GrayText, COLOR_GRAYTEXT},
      {S::BtnText, COLOR_BTNTEXT},
      {S::InactiveCaptionText, COLOR_INACTIVECAPTIONTEXT},
      {S::BtnHighlight, COLOR_BTNHIGHLIGHT},
      {S::DarkShadow3D, COLOR_3DDKSHADOW},
      {S::Light3D, COLOR_3DLIGHT},
      {S::InfoText, COLOR_INFOTEXT},
      {S::InfoBk, COLOR_INFOBK},
      {S::HotLight, COLOR_HOTLIGHT},
      {S::GradientActiveCaption, COLOR_GRADIENTACTIVECAPTION},
      {S::GradientInactiveCaption, COLOR_GRADIENTINACTIVECAPTION},
      {S::MenuHighlight, COLOR_MENUHILIGHT},
      {S::MenuBar, COLOR_MENUBAR},
  };
  for (const auto& [ours, win32] : names) EXPECT_EQ(static_cast<int>(ours), win32);
}

// Every system colour a description may name is the system's own brush, of the
// system's colour for that index.
TEST(Win32Colors, EverySystemColourIsTheSystemsBrush) {
  for (int index = COLOR_SCROLLBAR; index <= COLOR_MENUBAR; ++index) {
    const TColor color = clSystemColor | static_cast<TColor>(index);
    if (!SystemColorOf(color)) continue;  // 25, which Win32 leaves out
    SCOPED_TRACE(index);
    const TBackgroundBrush brush(color);
    EXPECT_EQ(brush.Get(), GetSysColorBrush(index));
    EXPECT_EQ(BrushColor(brush), GetSysColor(index));
  }
}

}  // namespace
}  // namespace classlib::win32
