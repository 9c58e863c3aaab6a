#include <gtest/gtest.h>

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

TEST(Win32Colors, ASystemColourIsTheSystemsBrush) {
  EXPECT_EQ(TBackgroundBrush(clBtnFace).Get(), GetSysColorBrush(COLOR_BTNFACE));
  EXPECT_EQ(BrushColor(TBackgroundBrush(clBtnFace)), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
}  // namespace classlib::win32
